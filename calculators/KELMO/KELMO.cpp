// KELMO: surface areas of simple solids of revolution, and the blank diameter from up to six of them. The
// program is its application object; the framework's entry runs it.
#include "CalcApp.h"

CCalcApp theApp;
