#include "../common/locked02.sco"
