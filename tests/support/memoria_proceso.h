#pragma once
// What this process holds as the kernel counts it, for the tests that bound
// the memory a large input may cost.

#include <fstream>
#include <string>

namespace quirvano::prueba {

// The resident memory of this process in MB ("VmRSS:"), or its peak since
// EmpiezaPico() ("VmHWM:").
inline double MegasDelProceso(const std::string& campo) {
  std::ifstream estado("/proc/self/status");
  std::string linea;
  double kb = 0;
  while (std::getline(estado, linea))
    if (linea.rfind(campo, 0) == 0) kb = std::stod(linea.substr(campo.size()));
  return kb / 1024;
}

// The peak starts again from here.
inline void EmpiezaPico() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace quirvano::prueba
