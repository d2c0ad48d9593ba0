#include "../common/cloth01.sco"
