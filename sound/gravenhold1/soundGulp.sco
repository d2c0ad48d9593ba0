#include "../common/gulp.sco"
