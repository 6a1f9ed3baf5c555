#include "forms/common/order_handover.h"

#include <cstddef>

#include "forms/common/handover.h"
#include "platform/files.h"
#include "ui/application.h"

namespace forms::common {

std::optional<RoadWithOrder> handOverWithOrder(ui::Application& app, const std::vector<Handing>& road,
                                               const ReturnHeader& header, const std::string& publication,
                                               bool newspaper) {
    ReturnHeader ofOrder = header;
    ofOrder.circulationSel = "Average";  // the order's circulation, on both roads
    ofOrder.more.clear();
    ui::Form* order = app.formByName("facsimile");
    // An order form of the same return keeps what it shows, typing included.
    const bool takes = order && headerKey(*order) != ofOrder.key();
    std::vector<Handing> all = road;
    if (takes) all.push_back({order, ofOrder});
    const auto handed = handOverReturn(all);
    if (!handed) return std::nullopt;
    RoadWithOrder done{{handed->begin(), handed->begin() + static_cast<std::ptrdiff_t>(road.size())}, order};
    if (takes) {
        done.order = handed->back();
        handOver(*done.order, "pubName", publication);
        // A folder that another copy keeps busy has shown its box and closed
        // the form: the member submits again once it is free.
        try {
            callOperation(app, "facsimile", "facsimile_partial_load");
        } catch (const platform::FolderBusy&) {
            return std::nullopt;
        }
    }
    if (done.order) handOver(*done.order, "isnewspaaper", newspaper ? "1" : "0");
    return done;
}

}  // namespace forms::common
