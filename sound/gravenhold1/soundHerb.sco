#include "../common/herb.sco"
