#include "../common/steps_running.sco"
