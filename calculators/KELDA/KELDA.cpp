// KELDA: the blank diameter of drawn parts of 32 types. The program is its application object; the
// framework's entry runs it.
#include "CalcApp.h"

CCalcApp theApp;
