#include "../common/meat.sco"
