#include "../common/glass.sco"
