#include "../common/keypick01.sco"
