#include "web/result_lists.h"

#include "bracket/results.h"

namespace web {

ResultLists VarResult(const AppState& state) {
    ResultLists lines;
    for (const bracket::ResultGroup& group : bracket::ListResults(state))
        lines.at(group.Group - 1) = {group.PrizeText(), group.Label, group.Names.join(" - ")};
    return lines;
}

} // namespace web
