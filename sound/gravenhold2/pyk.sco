#include "../common/pyk.sco"
