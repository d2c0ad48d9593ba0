#include "../common/steps_mud.sco"
