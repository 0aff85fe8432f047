#include "testing/standin_server/model_setup.h"

namespace standin {

void setUpModel(standin::PowerPointModel& model, const ServerOptions& options) {
    if (!options.name.isEmpty()) model.setName(options.name);
    if (!options.version.isEmpty()) model.setVersion(options.version);
    if (!options.build.isEmpty()) model.setBuild(options.build);
    for (const ServerOptions::Deck& deck : options.presentations)
        model.openPresentation(deck.name, deck.slides);
    if (options.slideShow) model.startSlideShow();
    model.setRunOnRunningShow(options.runOnRunningShow);
    for (const ServerOptions::Failing& failing : options.failing)
        model.fail(failing.call, failing.fault, true);
}

}  // namespace standin
