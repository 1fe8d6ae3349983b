/*
 * Feeds key sequences with exact gaps to the scanner listener and checks which tokens come out,
 * who gets them and in what order. Time comes from a fake clock: a test advances it, hands over a
 * key and processes events, so the millisecond limits are met exactly. The timing tests go through
 * the key buffer, while the dispatch tests call onTokenComes() directly and look only at the walk
 * over the registered handlers. Later tests send Qt key events through widgets and combine the
 * listener with a navigator, covered pages and dialogs.
 */
#include "shared/ui/page/my_navigator.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"
#include "tests/support/fake_clock.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

// Readable failures: gtest prints a QString as UTF-8 text.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Key = RawKeyboardListenerForApp::Key;

// One key of a case: `gapMs` after the previous one.
struct Step
{
    // Time that passes before this key, not after it.
    qint64 gapMs;
    Key key;
};

// A key press that only carries text. isEnter stays false even for "\r" or "\n", so such a step
// tests the line break as a character, unlike enter().
Key ch(const QString &c)
{
    return {Key::Kind::down, false, false, c};
}
// The Enter key as such, with isEnter set beside its "\r" text.
Key enter()
{
    return {Key::Kind::down, true, false, QStringLiteral("\r")};
}

// `text` typed one character every `gapMs`; the first character `firstGapMs` after the previous
// key.
std::vector<Step> typed(const QString &text, qint64 gapMs, qint64 firstGapMs = -1)
{
    std::vector<Step> steps;
    // A negative firstGapMs means the first key uses gapMs as well. For example typed("xyz", 2,
    // 450) gives the gaps 450, 2, 2.
    for (int i = 0; i < text.size(); ++i)
        steps.push_back({i == 0 && firstGapMs >= 0 ? firstGapMs : gapMs, ch(text.mid(i, 1))});
    return steps;
}

// Joins sequences in playing order. Since a step holds only its own gap, no times need adjusting
// when two sequences are put together.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An active listener with one handler that takes every token, so tokens holds exactly what the key
// buffer let out.
class ScannerTest : public ::testing::Test
{
protected:
    ScannerTest()
    {
        // Without this call keys are ignored, as InactiveListenerDoesNothing shows.
        listener.activate();
        listener.registerSubmitAction(
                QStringLiteral("recorder"),
                [](const RawKeyboardHandler &, const QString &) { return true; },
                nullptr,
                [this](const RawKeyboardHandler &, const QString &token) {
                    tokens.append(token);
                    return true;
                });
    }

    void play(const std::vector<Step> &steps)
    {
        for (const Step &step : steps) {
            // The clock moves first, so a timer that falls due within the gap comes before the
            // key, as it would with real typing.
            clock.advance(step.gapMs);
            listener.onKeyFunction(step.key);
            // Runs posted work after each key, so a token is recorded before the next key arrives.
            QCoreApplication::processEvents();
        }
    }
    // Lets time pass with no key, to reach or just miss the idle dispatch.
    void idle(qint64 ms)
    {
        clock.advance(ms);
        QCoreApplication::processEvents();
    }

    // Declared before listener, so the listener never exists without the fake clock, neither when
    // it is built nor when it is destroyed.
    FakeClock clock;
    RawKeyboardListenerForApp listener;
    QStringList tokens;
};

// One row of the timing table: keys to play, a quiet time afterwards and the complete list of
// tokens expected.
struct TimingCase
{
    const char *name;
    std::vector<Step> steps;
    // 0 where the terminator itself must release the token; a long value where the point is that
    // nothing more arrives.
    qint64 idleAfterMs;
    QStringList expected;
};

// Makes gtest print the case by its name instead of by its raw bytes.
void PrintTo(const TimingCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScannerTimingTest
    : public ScannerTest
    , public ::testing::WithParamInterface<TimingCase>
{
};

// The rows fix how the gap before a key is treated. After a fast "abc", a key 200 ms later is
// appended, one after 300 or 400 ms is dropped while the buffer stays, and one after 450 ms begins
// a new buffer. Change a limit in the listener and the rows on both sides of it show which
// behaviour moved.
TEST_P(ScannerTimingTest, Tokens)
{
    const TimingCase &c = GetParam();
    play(c.steps);
    // Slow keys need no terminator: "abc" at 100 ms gaps is released once 500 ms have passed since
    // "c", and 499 ms is still too early.
    idle(c.idleAfterMs);
    EXPECT_EQ(tokens, c.expected) << c.name;
}

const QString a = QStringLiteral("a");
// Line breaks as plain characters, for the rows in which no Enter key is pressed.
const QString nl = QStringLiteral("\n");
const QString cr = QStringLiteral("\r");

// Two groups need arithmetic. With 51 keys 20 ms apart the last one comes 1000 ms after the first,
// so "X" at 1020 ms is past the limit, the burst is abandoned and the next key starts "12345678".
// Keys 5 ms apart escape that limit: 300 of them span 1495 ms and still form one token. The
// minimum length differs by terminator: "ab" with the Enter key gives nothing, "ab" with a CR or
// LF character gives "ab".
INSTANTIATE_TEST_SUITE_P(
        Bursts,
        ScannerTimingTest,
        ::testing::Values(
                TimingCase{"eight keys 2 ms apart, Enter",
                           typed("12345678", 2) + std::vector<Step>{{2, enter()}},
                           2000,
                           {"12345678"}},
                TimingCase{"fast burst without terminator waits for ever",
                           typed("12345678", 2),
                           5000,
                           {}},
                TimingCase{"two characters and Enter are too short",
                           typed("ab", 2) + std::vector<Step>{{2, enter()}},
                           2000,
                           {}},
                TimingCase{"three characters and Enter",
                           typed("abc", 2) + std::vector<Step>{{2, enter()}},
                           0,
                           {"abc"}},
                TimingCase{"two characters and a CR character",
                           typed("ab", 2) + std::vector<Step>{{2, ch(cr)}},
                           0,
                           {"ab"}},
                TimingCase{"two characters and an LF character",
                           typed("ab", 2) + std::vector<Step>{{2, ch(nl)}},
                           0,
                           {"ab"}},
                TimingCase{"slow keys dispatch 500 ms after the last",
                           typed("abc", 100),
                           500,
                           {"abc"}},
                TimingCase{"slow keys not yet at 499 ms", typed("abc", 100), 499, {}},
                TimingCase{"a fourth key reschedules the idle dispatch",
                           typed("abcd", 100),
                           500,
                           {"abcd"}},
                TimingCase{"keys at exactly 50 ms schedule no idle dispatch",
                           typed("abcd", 50),
                           2000,
                           {}},
                TimingCase{"a key 300 ms later is dropped and cancels the idle dispatch",
                           typed("abc", 100) + std::vector<Step>{{300, ch("x")}},
                           2000,
                           {}},
                TimingCase{"a key 300 ms later is dropped, the buffer is kept",
                           typed("abc", 2) + std::vector<Step>{{300, ch("x")}, {2, enter()}},
                           0,
                           {"abc"}},
                TimingCase{"a key 200 ms later is appended",
                           typed("abc", 2) + std::vector<Step>{{200, ch("d")}, {2, enter()}},
                           0,
                           {"abcd"}},
                TimingCase{"a key 400 ms later is dropped",
                           typed("abc", 2) + std::vector<Step>{{400, ch("d")}, {2, enter()}},
                           0,
                           {"abc"}},
                TimingCase{"a key 450 ms later starts a new burst",
                           typed("abc", 2) + typed("xyz", 2, 450) + std::vector<Step>{{2, enter()}},
                           0,
                           {"xyz"}},
                TimingCase{"slow burst over 1000 ms is abandoned, the next key starts anew",
                           typed(QString(51, QLatin1Char('a')), 20)
                                   + std::vector<Step>{{20, ch("X")}} + typed("12345678", 20)
                                   + std::vector<Step>{{2, enter()}},
                           0,
                           {"12345678"}},
                TimingCase{"keys 100 ms apart for over a second dispatch nothing",
                           typed("abcdefghijkl", 100),
                           400,
                           {}},
                TimingCase{"a fast scanner keeps a long burst open",
                           typed(QString(300, QLatin1Char('7')), 5)
                                   + std::vector<Step>{{5, enter()}},
                           0,
                           {QString(300, QLatin1Char('7'))}},
                TimingCase{"F11, key-up and key-repeat never reach the buffer",
                           typed("ab", 2)
                                   + std::vector<Step>{{2, {Key::Kind::down, false, true, "x"}},
                                                       {2, {Key::Kind::up, false, false, "y"}},
                                                       {2, {Key::Kind::repeat, false, false, "z"}},
                                                       {2, ch("c")},
                                                       {2, enter()}},
                           0,
                           {"abc"}},
                TimingCase{"NUL and line breaks inside are removed",
                           std::vector<Step>{{0, ch(QString(QChar(0)))},
                                             {2, ch("a")},
                                             {2, ch(nl)},
                                             {2, ch("b")},
                                             {2, ch(QString(QChar(0)))},
                                             {2, ch("c")},
                                             {2, enter()}},
                           0,
                           {"abc"}},
                TimingCase{"a burst after a pause starts with its own first key",
                           typed("a", 2) + typed("12345678", 2, 1500)
                                   + std::vector<Step>{{2, enter()}},
                           0,
                           {"12345678"}},
                TimingCase{"an Escape before a scan never enters the token",
                           std::vector<Step>{{0, ch(QStringLiteral("\x1b"))}}
                                   + typed("8690000000151", 2, 1500)
                                   + std::vector<Step>{{2, enter()}},
                           0,
                           {"8690000000151"}},
                TimingCase{"control keys inside a burst are left out",
                           typed("86", 2)
                                   + std::vector<Step>{{2, ch(QStringLiteral("\x1b"))},
                                                       {2, ch(QStringLiteral("\b"))},
                                                       {2, ch(QStringLiteral("\t"))},
                                                       {2, ch(QStringLiteral("\x7f"))}}
                                   + typed("90", 2) + std::vector<Step>{{2, enter()}},
                           0,
                           {"8690"}},
                TimingCase{"keys without a character are ignored",
                           typed("ab", 2)
                                   + std::vector<Step>{{2, ch("")}, {2, ch("c")}, {2, enter()}},
                           0,
                           {"abc"}}));

// Looks at the state behind the timing table: the timers left over and the raw buffer.
TEST_F(ScannerTest, FastBurstStartsNoIdleTimerAndLaterKeyReplacesIt)
{
    play(typed("12345678", 2) + std::vector<Step>{{2, enter()}});
    // Fast keys must leave no timer behind, or an idle dispatch could follow the token already
    // sent.
    EXPECT_EQ(clock.pendingTimers(), 0);
    // This second burst gets no terminator, so it is still in the buffer when "9" arrives. The 450
    // ms gap makes "9" replace it instead of joining it.
    play(typed("87654321", 2) + std::vector<Step>{{450, ch("9")}});
    EXPECT_EQ(listener.keyBuffer(), QStringLiteral("9"));
}

TEST_F(ScannerTest, PausedListenerIgnoresBurstsAndResumesEmpty)
{
    // Left unfinished on purpose, so there is something in the buffer when the pause begins.
    play(typed("ab", 2));
    listener.pauseListener();
    play(typed("12345678", 2) + std::vector<Step>{{2, enter()}});
    // Covers both halves: "ab" from before the pause is gone and the keys during it were not
    // collected.
    EXPECT_TRUE(listener.keyBuffer().isEmpty());
    listener.resumeListener();
    play(typed("xyz", 2) + std::vector<Step>{{2, enter()}});
    // Were "ab" kept over the pause, the token would be "abxyz".
    EXPECT_EQ(tokens, QStringList{QStringLiteral("xyz")});
}

TEST_F(ScannerTest, InactiveListenerDoesNothing)
{
    // A second listener that is never activated. The handler would take any token, so an empty
    // list can only come from the missing activation.
    RawKeyboardListenerForApp inactive;
    inactive.registerSubmitAction(
            QStringLiteral("r"),
            [](const RawKeyboardHandler &, const QString &) { return true; },
            nullptr,
            [this](const RawKeyboardHandler &, const QString &t) {
                tokens.append(t);
                return true;
            });
    // Repeats the loop of play(), which feeds the listener of the fixture and not this one.
    for (const Step &step : typed("12345678", 2) + std::vector<Step>{{2, enter()}}) {
        clock.advance(step.gapMs);
        inactive.onKeyFunction(step.key);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(tokens.isEmpty());
}

// --- dispatch ---------------------------------------------------------------------------

class DispatchTest : public ::testing::Test
{
protected:
    // A handler that logs its calls as "<name>?" (canHandle) and "<name>!" (onSubmit).
    void add(const QString &name, bool can, std::function<bool()> submit)
    {
        // The answer to canHandle is fixed at registration, while submit is called anew for each
        // token, so it may also throw.
        listener.registerSubmitAction(
                name,
                [this, name, can](const RawKeyboardHandler &, const QString &) {
                    calls.append(name + QLatin1Char('?'));
                    return can;
                },
                nullptr,
                [this, name, submit](const RawKeyboardHandler &, const QString &token) {
                    // Logged before submit() runs, so a handler that throws still leaves its "!"
                    // entry.
                    calls.append(name + QLatin1Char('!'));
                    lastToken = token;
                    return submit();
                });
    }
    void dispatch(const QString &token)
    {
        // Skips the key buffer, and with it the need to activate the listener. The walk may still
        // be unfinished on return if the main handler is waiting on the clock.
        listener.onTokenComes(token);
        QCoreApplication::processEvents();
    }

    FakeClock clock;
    RawKeyboardListenerForApp listener;
    QStringList calls;
    QString lastToken;
};

// Makes a submit function with a fixed result: true takes the token and ends the walk, false
// passes it on.
std::function<bool()> gives(bool value)
{
    return [value] {
        return value;
    };
}

// a cannot handle the token and is not given it, b gets it but returns false, c takes it, and d is
// not even asked. The line breaks are gone before a handler sees the token: "x\ny\rz" arrives as
// "xyz".
TEST_F(DispatchTest, OfferedInRegistrationOrderUntilOneTakes)
{
    add("a", false, gives(true));
    add("b", true, gives(false));
    add("c", true, gives(true));
    add("d", true, gives(true));
    dispatch("x\ny\rz");
    EXPECT_EQ(calls, (QStringList{"a?", "b?", "b!", "c?", "c!"}));
    EXPECT_EQ(lastToken, "xyz");
}

// An exception counts like a refusal: the walk goes on to b.
TEST_F(DispatchTest, ThrowingHandlerDoesNotStopTheOthers)
{
    add("a", true, []() -> bool { throw std::runtime_error("broken"); });
    add("b", true, gives(true));
    dispatch("123");
    EXPECT_EQ(calls, (QStringList{"a?", "a!", "b?", "b!"}));
}

TEST_F(DispatchTest, ReRegisteringMovesToTheEndAndEnableHandlerKeepsOnlyMain)
{
    add("a", true, gives(false));
    add("b", true, gives(false));
    // The same name again replaces the first entry and puts it last, so a is offered the token
    // once, after b.
    add("a", true, gives(false));
    EXPECT_EQ(listener.handlerNames(), (QStringList{"b", "a"}));
    dispatch("123");
    EXPECT_EQ(calls, (QStringList{"b?", "b!", "a?", "a!"}));

    // The main handler logs nothing and refuses, so the empty list further down speaks for a and b
    // alone.
    listener.registerMainAction(
            {}, [](RawKeyboardHandler, QString) -> QCoro::Task<bool> { co_return false; });
    // An unknown name still switches the others off; only the main handler stays enabled.
    listener.enableHandler("nobody");
    EXPECT_FALSE(listener.handler("a")->enabled);
    EXPECT_FALSE(listener.handler("b")->enabled);
    EXPECT_TRUE(listener.handler(RawKeyboardListenerForApp::kMainHandlerKey)->enabled);
    listener.enableHandler("b");
    EXPECT_TRUE(listener.handler("b")->enabled);
    listener.disableHandler("b");
    EXPECT_FALSE(listener.handler("b")->enabled);
    calls.clear();
    dispatch("123");
    // Disabled handlers are not even asked: there is no "a?" or "b?" either.
    EXPECT_TRUE(calls.isEmpty());
    listener.unRegisterSubmitAction("a");
    listener.unRegisterSubmitAction("missing");
    // The main handler is counted too, so b and main remain after a is removed. Removing an
    // unknown name changes nothing, and a disabled handler keeps its place.
    EXPECT_EQ(listener.handlerNames().size(), 2);
}

// The main handler is awaited before the walk; it waits on the clock like a server call would.
QCoro::Task<bool> slowMain(bool result, QStringList *calls)
{
    // Logged before the first suspension, so a test can tell a started handler from a finished
    // one. The list is passed by pointer and has to outlive the suspended coroutine.
    calls->append("main");
    co_await MyClock::delay(100);
    calls->append("main done");
    co_return result;
}

// Runs the same token twice, once with a main handler that takes it and once with one that refuses
// it.
TEST_F(DispatchTest, MainHandlerFirstAndAwaited)
{
    for (const bool mainTakes : {true, false}) {
        calls.clear();
        listener.registerMainAction(
                [this](const RawKeyboardHandler &, const QString &) {
                    // This must never show up in calls: the main handler gets the token without
                    // being asked first, even though its canHandle says false.
                    calls.append("main?");
                    return false;
                },
                [this, mainTakes](RawKeyboardHandler, QString) {
                    return slowMain(mainTakes, &calls);
                });
        // In the second round this replaces the a of the first, so a still answers only once.
        add("a", true, gives(true));
        dispatch("123");
        // The walk is held at the main handler; a must not be asked before the result is known.
        EXPECT_EQ(calls, QStringList{"main"});
        // Ends the 100 ms delay in slowMain() and so resumes the walk.
        clock.advance(100);
        QCoreApplication::processEvents();
        const QStringList expected = mainTakes ? QStringList{"main", "main done"}
                                               : QStringList{"main", "main done", "a?", "a!"};
        EXPECT_EQ(calls, expected) << "main takes: " << mainTakes;
    }
}

TEST_F(DispatchTest, ThrowingMainHandlerLetsTheOthersTry)
{
    listener.registerMainAction({}, [](RawKeyboardHandler, QString) -> QCoro::Task<bool> {
        // The co_return below makes this lambda a coroutine, so the exception is kept in the task
        // and appears when the task is awaited, not at the call.
        throw std::runtime_error("server gone");
        co_return true;
    });
    add("a", true, gives(true));
    dispatch("123");
    EXPECT_EQ(calls, (QStringList{"a?", "a!"}));
}

// a removes itself and b and adds e while the walk is under way. b is skipped although it was
// registered when the walk began, and e has to wait for the next token, which then goes to c and
// e.
TEST_F(DispatchTest, RegistryMayChangeDuringTheWalk)
{
    listener.registerSubmitAction(
            "a",
            [](const RawKeyboardHandler &, const QString &) { return true; },
            nullptr,
            [this](const RawKeyboardHandler &, const QString &) {
                calls.append("a!");
                // The lambda removes its own entry and then goes on using its captured this, so
                // the listener has to keep a running handler alive until it returns.
                listener.unRegisterSubmitAction("a");
                listener.unRegisterSubmitAction("b");
                add("e", true, gives(true));
                return false;
            });
    add("b", true, gives(true));
    add("c", true, gives(false));
    dispatch("123");
    EXPECT_EQ(calls, (QStringList{"a!", "c?", "c!"}));
    calls.clear();
    dispatch("123");
    EXPECT_EQ(calls, (QStringList{"c?", "c!", "e?", "e!"}));
}

// --- Qt key events ----------------------------------------------------------------------

TEST(ScannerKeyEvents, MapsQtKeyEvents)
{
    using K = Key::Kind;
    // A Qt event and the four values that keyFrom() must read from it.
    struct Row
    {
        QKeyEvent event;
        K kind;
        bool isEnter;
        bool isF11;
        QString character;
    };
    // The second row differs from the first only in the auto-repeat flag, which must turn down
    // into repeat. Return and the keypad Enter both count as Enter, and F11 comes without text.
    Row rows[] = {
            {QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"),
             K::down,
             false,
             false,
             "a"},
            {QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", true),
             K::repeat,
             false,
             false,
             "a"},
            {QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"),
             K::up,
             false,
             false,
             "a"},
            {QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"),
             K::down,
             true,
             false,
             "\r"},
            {QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, "\r"),
             K::down,
             true,
             false,
             "\r"},
            {QKeyEvent(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier), K::down, false, true, ""},
    };
    for (const Row &row : rows) {
        const Key key = RawKeyboardListenerForApp::keyFrom(row.event);
        EXPECT_EQ(key.kind, row.kind) << row.event.key();
        EXPECT_EQ(key.isEnter, row.isEnter) << row.event.key();
        EXPECT_EQ(key.isF11, row.isF11) << row.event.key();
        EXPECT_EQ(key.character, row.character) << row.event.key();
    }
}

// Sends real Qt events to widgets of a watched window, while the recording handler of ScannerTest
// collects the tokens.
class ScannerOnTheApplication : public ScannerTest
{
protected:
    ScannerOnTheApplication()
    {
        // buildFor() returns the widget it was given, with no wrapper around it.
        EXPECT_EQ(listener.buildFor(&window), &window);
        inner.setFocusPolicy(Qt::StrongFocus);
    }
    QWidget window;
    // Both children are declared after window, so they are destroyed first and leave its child
    // list before window would delete them.
    QWidget inner{&window};
    QLineEdit field{&window};
};

TEST_F(ScannerOnTheApplication, KeyIgnoredByAWidgetIsCountedOnceOnItsWayUp)
{
    // A plain widget ignores keys, so each one travels on to the window: the filter sees it twice.
    for (const QChar c : QStringLiteral("12345678")) {
        clock.advance(2);
        // One event object makes the whole way up from inner to window. Counted at each stop, the
        // token would read "1122334455667788".
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&inner, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&inner, &release);
    }
    clock.advance(2);
    QTest::keyClick(&inner, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(tokens, QStringList{"12345678"});
}

TEST_F(ScannerOnTheApplication, NeverConsumesAKey)
{
    // Typed into a line edit, which accepts its keys, so here the scanner must see them without
    // taking them away.
    for (const QChar c : QStringLiteral("4006381")) {
        clock.advance(2);
        QTest::keyClick(&field, c.toLatin1());
    }
    clock.advance(2);
    QTest::keyClick(&field, Qt::Key_Enter);
    QCoreApplication::processEvents();
    // Both sides got the digits: the field shows them and the scanner still made its token.
    EXPECT_EQ(field.text(), "4006381");
    EXPECT_EQ(tokens, QStringList{"4006381"});
}

TEST_F(ScannerOnTheApplication, FocusNodePausesWhileItsFieldHasTheFocus)
{
    new FocusNodeForRawKeyboardListener(&field, &listener);
    // Focus events are sent by hand, so the result does not depend on the test window being active
    // on the desktop.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&field, &in);
    EXPECT_TRUE(listener.isPaused());
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&field, &out);
    EXPECT_FALSE(listener.isPaused());
}

// Follows the two callbacks around a push: one runs before the new page is on the stack, the other
// only when that page is popped.
TEST(ScannerPushNewPage, BeforePushFirstAndReturnOnlyAfterThePop)
{
    MyNavigator navigator;
    auto *home = new QWidget;
    ASSERT_TRUE(navigator.pushPage(home));
    QStringList events;
    auto *info = new QWidget;
    EXPECT_TRUE(RawKeyboardListenerForApp::pushNewPage(
            home,
            [&] { events.append("return"); },
            [&] { events.append(QStringLiteral("before, depth %1").arg(navigator.depth())); },
            info));
    // The depth noted was 1, so only home was on the stack when the callback ran, although info is
    // on top now.
    EXPECT_EQ(navigator.topPage(), info);
    EXPECT_EQ(events, QStringList{"before, depth 1"});
    navigator.pop();
    EXPECT_EQ(events, (QStringList{"before, depth 1", "return"}));

    // A widget outside any navigator: the push is refused, and the callback meant to run before it
    // must not run either.
    QWidget stray;
    bool ran = false;
    EXPECT_FALSE(RawKeyboardListenerForApp::pushNewPage(
            &stray, {}, [&ran] { ran = true; }, &stray));
    EXPECT_FALSE(ran);
}

} // namespace

// The scanner belongs to the page on top: a handler whose element lies on a covered page, under
// a dialog or under a pick page shown in place of its page gets nothing, the top one does.
TEST_F(DispatchTest, TokensReachOnlyThePageOnTop)
{
    MyNavigator navigator;
    navigator.resize(450, 700);
    // Gives a plain empty page for any route name; the test needs only the stack, not real pages.
    navigator.setRouteGenerator([](const MyRouteSettings &settings) {
        return std::make_unique<MyPageRoute>(settings, [](QWidget *) { return new QWidget; });
    });
    listener.setNavigator(&navigator);
    ASSERT_TRUE(navigator.pushNamed(QStringLiteral("/flow")));
    navigator.show();
    QWidget *flowPage = navigator.topPage();
    // The element passed at registration ties a handler to a page; here it is a child of the flow
    // page.
    auto *flowField = new QWidget(flowPage);
    QStringList got;
    // Returns false after logging, so the walk never stops early and got lists everyone who was
    // offered the token.
    const auto record = [&got](const QString &who) {
        return [&got, who](const RawKeyboardHandler &, const QString &) {
            got.append(who);
            return false;
        };
    };
    const auto always = [](const RawKeyboardHandler &, const QString &) {
        return true;
    };
    listener.registerMainAction(always, [&got](RawKeyboardHandler, QString) -> QCoro::Task<bool> {
        got.append("main");
        co_return false;
    });
    listener.registerSubmitAction("flow", always, flowField, record("flow"));
    // Starts each check with an empty list, so a result holds only the handlers reached by this
    // one token.
    const auto offer = [&] {
        got.clear();
        dispatch("8690007");
        return got;
    };
    EXPECT_EQ(offer(), (QStringList{"main", "flow"}));

    // A page pushed over the flow, with a scan field of its own: it alone has the scans, and
    // the listener rests for the flow until the page goes.
    auto *shelfPage = new QWidget;
    auto *shelfField = new QWidget(shelfPage);
    ASSERT_TRUE(navigator.pushPage(shelfPage));
    // The pause holds back the key buffer only; offer() hands its token in behind it, so the next
    // check is about the page rule and not about the pause.
    EXPECT_TRUE(listener.isPaused());
    listener.registerSubmitAction("shelf", always, shelfField, record("shelf"));
    // The main handler is left out as well, though it was registered without an element: it rests
    // together with the flow.
    EXPECT_EQ(offer(), QStringList{"shelf"});
    // Removed before the pop, while shelfField, its element, still belongs to the page on the
    // stack.
    listener.unRegisterSubmitAction("shelf");
    navigator.pop();
    EXPECT_FALSE(listener.isPaused());
    EXPECT_EQ(offer(), (QStringList{"main", "flow"}));

    // A pick page in place of the flow's page, or a modal dialog over it: nobody behind.
    auto *pick = new QWidget(flowPage);
    // The pick page is a child of the flow page and not a page on the stack, so it has to be
    // marked as covering.
    RawKeyboardListenerForApp::setCoversScanner(pick);
    pick->show();
    EXPECT_EQ(offer(), QStringList{});
    // Hiding it is enough to uncover the flow; the mark may stay.
    pick->hide();
    // Declared after navigator, its parent, so it is destroyed first and not deleted a second time
    // by it.
    QDialog dialog(&navigator);
    // Set before show(), since Qt applies a change of modality only when a window is shown anew.
    dialog.setModal(true);
    dialog.show();
    EXPECT_EQ(offer(), QStringList{});
    auto *dialogField = new QWidget(&dialog);
    listener.registerSubmitAction("dialog", always, dialogField, record("dialog"));
    // A handler on the dialog itself is served, while main and flow behind it stay silent.
    EXPECT_EQ(offer(), QStringList{"dialog"});
    listener.unRegisterSubmitAction("dialog");
    dialog.hide();
    // With the dialog hidden both are back in their old order, without being registered again.
    EXPECT_EQ(offer(), (QStringList{"main", "flow"}));
}
