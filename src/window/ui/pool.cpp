#include "window/ui/pool.h"

#include "toolkit/placing.h"

namespace window {

Pool::Pool(AppState& state) {
    setObjectName("Pool");
    setWindowTitle(state.presentation.AppTitle);
    resize(toolkit::ToQSize(state.IsCompact() ? TwipsSize{12000, 8500} : TwipsSize{15360, 11460}));
}

} // namespace window
