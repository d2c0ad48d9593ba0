#include "../common/unlock01.sco"
