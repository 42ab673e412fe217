#include "support/reloj_falso.h"
