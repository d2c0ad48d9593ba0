; The key from the bin must ring out over the day's music.
; gain: -6
#include "../common/keypick01.sco"
