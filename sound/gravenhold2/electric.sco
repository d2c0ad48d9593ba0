#include "../common/electric.sco"
