/*
 * Runs small scripts against a real room and compares the exact text of their failures, which
 * fixes how comments, quoted texts, targets and line numbers are read.
 */
#include "support/Playing.h"

namespace gh {
namespace {

using Scripts = Playing<>;

/// What a script's failure says, or nothing if it passed.
std::string failureOf(play::Session& session, const std::string& script) {
    try {
        // The name "s" is what stands before the line number in the messages. Any exception other
        // than a Failure goes through to the test.
        play::Script(session).run(script, "s");
    } catch (const play::Failure& failure) {
        return failure.what();
    }
    return "";
}

TEST_F(Scripts, ReadCommentsTextsAndTargetsAsWritten) {
    enter("gravenhold1", "Room2");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"# the whole line\n   # indented", ""},
        {"wait 1 # the rest of the line", ""},
        {"wait 1 #no blank after it", "s:1: wait 1 #no blank after it: not a command"},
        {R"(expect unsaid "a # in a text is no comment")", ""},
        {R"(expect unsaid "a \" and a \n")", ""},
        {"expect hot ElementRoom2Fireplace\n expect hot @0\n expect cold 5,5", ""},
        {"wait 1\n\n wait two", "s:3: wait two: not a number: two"},
        {"click @99", "s:1: click @99: Room2 has no element @99"},
        {"expect location Room1", "s:1: expect location Room1: the location is Room2"},
        {"set doorClosed 3", "s:1: set doorClosed 3: it is false"},
        {"expect data noSuchField 1", "s:1: expect data noSuchField 1: the record has no such field"},
    };
    for (const auto& [script, failure] : cases) EXPECT_EQ(failureOf(session, script), failure) << script;
}

}  // namespace
}  // namespace gh
