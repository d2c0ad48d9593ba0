#include "../common/pickaxe01.sco"
