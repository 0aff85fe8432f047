#include "testing/field_check/win32/ending.h"

#include <chrono>

#include "platform/errors.h"
#include "testing/field_check/report/figures.h"
#include "testing/probe/elapsed.h"
#include "testing/field_check/win32/interruption.h"
#include "testing/field_check/win32/slide_show.h"

namespace fieldcheck {
namespace {

using namespace std::chrono_literals;

constexpr auto ExitWait = 20s;

// Presentations open that the check did not make; -1 when PowerPoint will not say.
long long othersOpen(Session& session) {
    try {
        return session.application->getObject("Presentations")->get("Count").toInt64() -
               static_cast<long long>(session.decks.open());
    } catch (const platform::Error&) {
        return -1;
    }
}

}  // namespace

std::vector<std::string> endSession(Session& session) {
    std::vector<std::string> done;
    session.filter.stopCancelling();
    if (!session.powerPoint.running()) {
        session.deck.reset();
        session.application.reset();
        done.push_back("PowerPoint had ended already");
        return done;
    }
    bool quitAsked = false;
    bool leftWithOthers = false;
    // How long PowerPoint takes to end is counted from the request, the Quit or the WM_CLOSE.
    auto asked = std::chrono::steady_clock::now();
    if (session.application) {
        if (session.deck) endShow(session.deck);
        const std::size_t decks = session.decks.open();
        const std::vector<std::string> failures = session.decks.closeAll();
        done.insert(done.end(), failures.begin(), failures.end());
        done.push_back("closed " + std::to_string(decks - failures.size()) + " of the check's " +
                       std::to_string(decks) + " deck(s) without saving (Saved = True, Close)");
        const long long others = othersOpen(session);
        leftWithOthers = others != 0;
        if (others > 0)
            done.push_back("PowerPoint has " + std::to_string(others) +
                           " presentation(s) the check did not make: it was left running, with "
                           "them");
        else if (others < 0)
            done.push_back("PowerPoint would not say what it has open: it was left running");
        else
            try {
                asked = std::chrono::steady_clock::now();
                session.application->call("Quit");
                quitAsked = true;
                done.push_back("quit PowerPoint (Application.Quit)");
            } catch (const platform::Error& failure) {
                done.push_back(std::string("Application.Quit failed: ") + failure.what());
            }
    }
    // Nothing of PowerPoint's is held any more, so nothing keeps it.
    session.deck.reset();
    session.application.reset();
    if (leftWithOthers) return done;
    if (!quitAsked && session.powerPoint.running())
        if (HWND frame = session.powerPoint.frame()) {
            asked = std::chrono::steady_clock::now();
            PostMessageW(frame, WM_CLOSE, 0, 0);
            done.push_back("closed PowerPoint's window (WM_CLOSE), as its user closes it");
        }
    const std::chrono::milliseconds wait = cleanupWait(ExitWait);
    if (session.powerPoint.waitForExit(wait))
        done.push_back("PowerPoint ended " + milliseconds(probe::msSince(asked)) +
                       " after it was asked to");
    else if (closing())
        done.push_back("PowerPoint was asked to end; the console's close left " +
                       milliseconds(static_cast<double>(wait.count())) + " to see it end");
    else
        done.push_back("PowerPoint still runs " + std::to_string(ExitWait.count()) +
                       " s later: close it by hand (the check left nothing of yours in it)");
    return done;
}

}  // namespace fieldcheck
