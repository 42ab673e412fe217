// The fuzzer's corpus replayed once through the normal build.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/comprueba_situacion.h"

namespace quirvano::prueba {
namespace {

TEST(CorpusSituacion, CadaArchivoSeLeeSinFallo) {
  int archivos = 0;
  for (const auto& entrada : std::filesystem::directory_iterator(QUIRVANO_CORPUS_SITUACION)) {
    std::ifstream archivo(entrada.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << archivo.rdbuf();
    EXPECT_TRUE(CompruebaBytesSituacion(bytes.str())) << entrada.path();
    ++archivos;
  }
  EXPECT_GT(archivos, 0);
}

}  // namespace
}  // namespace quirvano::prueba
