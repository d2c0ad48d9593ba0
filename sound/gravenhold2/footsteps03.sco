#include "../common/steps_creaking.sco"
