#pragma once
// The writers of the history remarks, one per group of plays; each owns the
// wording table of its codes.

#include "tutor/comenta_antecedente.h"

namespace quirvano {

}  // namespace quirvano
