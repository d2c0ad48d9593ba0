#include "../common/locked01.sco"
