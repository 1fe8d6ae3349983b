/*
 * Drives the barcode field along its two input paths: tokens that the scanner listener hands to
 * registered handlers, and text typed into the line edit. In token mode the field takes tokens and
 * the helpers for clearing and focusing do nothing; outside it, typing, Enter, the icons and
 * delayed timers lead to the callbacks that Recorder notes in order. Preferences and the listener
 * outlive each test, so the fixture resets them, and a handler must go before the objects it
 * refers to. FakeClock decides when the field's delays run out. The last tests cover the text
 * field and its controller.
 */
#include "shared/application/kavrento_application.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/controls/my_text_field.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"
#include "tests/support/fake_clock.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What the field's callbacks saw, in order: "submit:<v>", "change:<v>", "clear".
struct Recorder
{
    QStringList events;

    // The callbacks capture this, so a recorder must outlive its field and must not be moved.
    // Other options in base pass through, but its onSubmit, onChange and onClear are replaced.
    MyBarcodeReaderOptions options(MyBarcodeReaderOptions base = {})
    {
        base.onSubmit = [this](const QString &v, MyBarcodeReader *) {
            events << "submit:" + v;
        };
        base.onChange = [this](const QString &v, MyBarcodeReader *) {
            events << "change:" + v;
        };
        base.onClear = [this](MyBarcodeReader *) {
            events << QStringLiteral("clear");
        };
        return base;
    }
    // The filter looks only at the start of an entry, so an empty submit, noted as "submit:",
    // counts too.
    QStringList submits() const { return events.filter(QRegularExpression("^submit:")); }
};

class BarcodeReaderTest : public ::testing::Test
{
protected:
    // An earlier test may have left the listener paused, so it is resumed as well as activated.
    // This has to happen before a field is built, because a field does not register with an
    // inactive listener.
    void SetUp() override
    {
        app.textFieldAutoSubmit = false;
        app.otoKeyboardHide = false;
        scanner = RawKeyboardListenerForApp::current();
        ASSERT_TRUE(scanner);
        scanner->activate();
        scanner->resumeListener();
    }
    void TearDown() override
    {
        app.textFieldAutoSubmit = false;
        app.otoKeyboardHide = false;
    }

    FakeClock clock;
    KavrentoApplication &app = KavrentoApplication::getApp();
    RawKeyboardListenerForApp *scanner = nullptr;
    // As a fixture member it outlives the fields created in the test bodies, whose callbacks write
    // into it.
    Recorder rec;
};

TEST_F(BarcodeReaderTest, RegisteringWithTheListenerForcesTokenModeAndTakesTokens)
{
    auto field = std::make_unique<MyBarcodeReader>(rec.options(
            {.autoFocus = true, .useRawKeyboard = true, .rawKeyboardKeyName = "anaBarkodOkuyucu"}));
    // The options leave startInTokenMode unset; registering is what brings token mode about.
    EXPECT_TRUE(field->isTokenMode());
    const RawKeyboardHandler *handler = scanner->handler(QStringLiteral("anaBarkodOkuyucu"));
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->globalKey, field.get());

    // A later handler still gets the token: the field never takes it for itself.
    QStringList later;
    // The first function returns true for any token and the last one collects it, so `later` stays
    // empty if the field keeps the token from going further.
    scanner->registerSubmitAction(
            QStringLiteral("sonraki"),
            [](const RawKeyboardHandler &, const QString &) { return true; },
            nullptr,
            [&later](const RawKeyboardHandler &, const QString &t) {
                later << t;
                return true;
            });
    scanner->onTokenComes(QStringLiteral("8690000000017"));
    EXPECT_EQ(rec.events, QStringList{"submit:8690000000017"});
    EXPECT_EQ(later, QStringList{"8690000000017"});
    EXPECT_EQ(field->lastToken(), u"8690000000017");
    EXPECT_EQ(field->tokenLabel()->text(), u"8690000000017");

    // Out of token mode (double tap on the clear icon) the field ignores tokens and pauses the
    // listener; back in token mode it resumes it.
    field->onClearDoubleTapped();
    EXPECT_FALSE(field->isTokenMode());
    EXPECT_TRUE(scanner->isPaused());
    // Resumed by hand so that the pause cannot be what stops the token: the submit count stays at
    // 1 because the field itself ignores "111".
    scanner->resumeListener();
    scanner->onTokenComes(QStringLiteral("111"));
    EXPECT_EQ(rec.submits().size(), 1);
    field->onClearDoubleTapped();
    EXPECT_TRUE(field->isTokenMode());
    EXPECT_FALSE(scanner->isPaused());
    EXPECT_TRUE(field->lastToken().isEmpty());

    field.reset();
    EXPECT_FALSE(scanner->handler(QStringLiteral("anaBarkodOkuyucu")));
    // This handler refers to the local `later` while the listener lives on, so it has to be
    // removed before the test returns.
    scanner->unRegisterSubmitAction(QStringLiteral("sonraki"));
}

TEST_F(BarcodeReaderTest, ALeavingFieldKeepsTheRegistrationOfTheFieldThatTookItsName)
{
    // Leaving a screen and opening it again quickly: the new field registers under the same
    // name before the old one is destroyed.
    const MyBarcodeReaderOptions options{.useRawKeyboard = true,
                                         .rawKeyboardKeyName = "okuyucuTesti"};
    auto leaving = std::make_unique<MyBarcodeReader>(rec.options(options));
    auto arriving = std::make_unique<MyBarcodeReader>(rec.options(options));
    // The shared name already belongs to the newer field here. Removal by name alone would cut
    // that field off from the scanner, which is why globalKey is compared below.
    leaving.reset();

    const RawKeyboardHandler *handler = scanner->handler(QStringLiteral("okuyucuTesti"));
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->globalKey, arriving.get());

    arriving.reset();
    EXPECT_FALSE(scanner->handler(QStringLiteral("okuyucuTesti")));
}

TEST_F(BarcodeReaderTest, TokenArrivingOutsideTokenModeIsIgnoredAndUtilDoesNothingInTokenMode)
{
    // With an active listener, useRawKeyboard wins over startInTokenMode = false.
    MyBarcodeReader field(rec.options({.useRawKeyboard = true, .startInTokenMode = false}));
    MyBarcodeReaderUtil::Key key(&field);
    ASSERT_TRUE(field.isTokenMode());
    // Text set through the controller reports no change, so the event list can stay empty here.
    field.textController()->setText(QStringLiteral("elle"));
    MyBarcodeReaderUtil::clearTextField(key);
    MyBarcodeReaderUtil::autoFocus(key);
    EXPECT_TRUE(rec.events.isEmpty());
    EXPECT_EQ(field.textController()->text(), u"elle");
    EXPECT_EQ(clock.pendingTimers(), 0);

    MyBarcodeReaderUtil::setTokenValue(key, QStringLiteral("RAF-12"));
    EXPECT_EQ(field.tokenLabel()->text(), u"RAF-12");

    field.onTokenDoubleTapped();
    EXPECT_FALSE(field.isTokenMode());
    scanner->onTokenComes(QStringLiteral("999"));
    EXPECT_TRUE(rec.submits().isEmpty());
    MyBarcodeReaderUtil::clearTextField(key);
    EXPECT_EQ(rec.events, QStringList{"clear"});
    EXPECT_TRUE(field.textController()->text().isEmpty());

    // A key does not keep its field alive. Once the field is destroyed the key reads as null, and
    // the helpers must accept that and do nothing.
    MyBarcodeReaderUtil::Key gone;
    {
        auto temp = std::make_unique<MyBarcodeReader>(rec.options());
        gone = temp.get();
    }
    MyBarcodeReaderUtil::clearTextField(gone);
    MyBarcodeReaderUtil::setTokenValue(gone, QStringLiteral("x"));
    EXPECT_EQ(MyBarcodeReaderUtil::getCurrentContext(gone), nullptr);
}

TEST_F(BarcodeReaderTest, AutoSubmitAfterTheDelayOnlyAboveThreeCharactersAndWithThePreference)
{
    struct Case
    {
        const char *typed;
        bool preference;
        int delay;
        QStringList submits;
    };
    // Four characters are the fewest that submit, so "abc" does not. A space at either end
    // prevents the automatic submit even when the text is long enough, and a delay of 0 turns it
    // off.
    const Case cases[] = {
            {"abcd", true, 1000, {"submit:abcd"}},
            {"abc", true, 1000, {}},
            {"abcd ", true, 1000, {}},
            {" 8690 ", true, 1000, {}},
            {"12345", true, 1000, {"submit:12345"}},
            {"abcd", false, 1000, {}},
            {"abcd", true, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        app.textFieldAutoSubmit = c.preference;
        Recorder local;
        MyBarcodeReader field(local.options({.autoSubmitDelay = c.delay}));
        for (QChar ch : QString::fromLatin1(c.typed)) {
            QTest::keyClicks(field.barcodeFocusNode(), QString(ch));
            clock.advance(100);
        }
        // 100 ms have already passed since the last key, so this reaches 999 ms and the next step
        // exactly 1000. For "12345" the timer begun at "1234" runs out on the way, at 900 ms, and
        // submits nothing because the text has changed since.
        clock.advance(899);
        if (!c.submits.isEmpty()) {
            EXPECT_TRUE(local.submits().isEmpty()) << "not before the delay";
        }
        clock.advance(1);
        // The further five seconds would bring out a late or repeated submit.
        clock.advance(5000);
        EXPECT_EQ(local.submits(), c.submits);
        EXPECT_EQ(field.textController()->text(), QString::fromLatin1(c.typed))
                << "auto-submit leaves the text";
    }
}

TEST_F(BarcodeReaderTest, TextComingBackToAnEarlierValueIsSubmittedByBothTimers)
{
    app.textFieldAutoSubmit = true;
    MyBarcodeReader field(rec.options({.autoSubmitDelay = 1000}));
    QLineEdit *edit = field.barcodeFocusNode();
    QTest::keyClicks(edit, QStringLiteral("abcd"));
    clock.advance(300);
    QTest::keyClicks(edit, QStringLiteral("e"));
    clock.advance(300);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Typing more does not cancel a running timer; each one submits if the text equals what it was
    // at its start. "abcd" falls due at 1000 ms and matches again, "abcde" at 1300 ms does not
    // match, and the "abcd" restored at 600 ms falls due at 1600 ms, which makes two submits.
    clock.advance(2000);
    EXPECT_EQ(rec.submits(), (QStringList{"submit:abcd", "submit:abcd"}));
}

TEST_F(BarcodeReaderTest, EnterSubmitsThenClearsAndTheSearchIconOnlySubmits)
{
    MyBarcodeReader field(rec.options({.clearOnSubmit = true}));
    QLineEdit *edit = field.barcodeFocusNode();
    QTest::keyClicks(edit, QStringLiteral("  KOD-7 "));
    // Typing has noted change events; they are dropped so that only the effect of Enter is
    // compared.
    rec.events.clear();
    QTest::keyClick(edit, Qt::Key_Return);
    // The submitted value is trimmed, and emptying the field by code adds no "change:" entry.
    EXPECT_EQ(rec.events, (QStringList{"submit:KOD-7", "clear"}));
    EXPECT_TRUE(edit->text().isEmpty());

    rec.events.clear();
    QTest::keyClicks(edit, QStringLiteral("KOD-8"));
    rec.events.clear();
    // clearOnSubmit does not extend to the icon, so the text stays for another search.
    field.searchButton()->click();
    EXPECT_EQ(rec.events, QStringList{"submit:KOD-8"});
    EXPECT_EQ(edit->text(), u"KOD-8");

    // Deleting the whole text by hand calls onClear.
    rec.events.clear();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(rec.events, (QStringList{"change:", "clear"}));
}

TEST_F(BarcodeReaderTest, ClearIconTapWaitsForTheDoubleTapInterval)
{
    MyBarcodeReader field(rec.options());
    field.resize(400, 60);
    field.show();
    field.textController()->setText(QStringLiteral("abc"));
    QTest::mouseClick(field.clearButton(), Qt::LeftButton);
    EXPECT_EQ(field.textController()->text(), u"abc") << "a tap is known only after the interval";
    // A single tap has to wait, since a second one would turn it into a double tap; it takes
    // effect when the interval runs out.
    clock.advance(QApplication::doubleClickInterval());
    EXPECT_EQ(rec.events, QStringList{"clear"});
    EXPECT_TRUE(field.textController()->text().isEmpty());

    rec.events.clear();
    field.textController()->setText(QStringLiteral("abc"));
    QTest::mouseClick(field.clearButton(), Qt::LeftButton);
    QTest::mouseDClick(field.clearButton(), Qt::LeftButton);
    // Two intervals give a single tap left waiting enough time to fire. The text is emptied by the
    // switch to token mode, without onClear.
    clock.advance(QApplication::doubleClickInterval() * 2);
    EXPECT_TRUE(rec.events.isEmpty()) << "a double tap is no tap";
    EXPECT_TRUE(field.isTokenMode());
    EXPECT_TRUE(field.textController()->text().isEmpty());
}

TEST_F(BarcodeReaderTest, FocusIsAskedTenTimes200MsApartWithThePreference)
{
    app.otoKeyboardHide = true;
    MyBarcodeReader hidden(rec.options());
    hidden.autoFocusTextField();
    // Nine waits of 200 ms lead from the first request to the tenth at 1800 ms. That one waits
    // too, so the last timer is gone at 2000 ms. The field is never shown, so it cannot gain the
    // focus and end the series early.
    for (int attempt = 1; attempt < 10; ++attempt) {
        ASSERT_EQ(clock.pendingTimers(), 1) << attempt;
        clock.advance(199);
        ASSERT_EQ(clock.pendingTimers(), 1) << "200 ms apart";
        clock.advance(1);
    }
    EXPECT_EQ(clock.pendingTimers(), 1) << "the tenth request waits once more";
    clock.advance(200);
    EXPECT_EQ(clock.pendingTimers(), 0) << "no eleventh request";

    app.otoKeyboardHide = false;
    hidden.autoFocusTextField();
    EXPECT_EQ(clock.pendingTimers(), 0) << "without the preference: one request, no wait";

    // A shown field gets the focus at the first request and stops there.
    app.otoKeyboardHide = true;
    QWidget window;
    auto *shown = new MyBarcodeReader(rec.options());
    (new QVBoxLayout(&window))->addWidget(shown);
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus needs a window that is really active, so this wait runs on real time and not on the
    // fake clock.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    shown->autoFocusTextField();
    EXPECT_TRUE(shown->barcodeFocusNode()->hasFocus());
    EXPECT_TRUE(scanner->isPaused()) << "the focused field silences the listener";
    clock.advance(200);
    EXPECT_EQ(clock.pendingTimers(), 0);

    // Going away with the focus does not leave the listener silenced.
    delete shown;
    EXPECT_FALSE(scanner->isPaused());
}

TEST_F(BarcodeReaderTest, SubmitOnFirstFrameOnceAndExtraChildBelow)
{
    auto *extra = new QLabel(QStringLiteral("ek"));
    MyBarcodeReader field(rec.options({.submitOnFirstFrame = true, .extraChild = extra}));
    // The field becomes the parent of the widget given as extraChild and so deletes it.
    EXPECT_EQ(extra->parentWidget(), &field);
    EXPECT_TRUE(rec.events.isEmpty());
    field.show();
    // The submit comes only once the event loop has run after show. Hiding and showing again adds
    // none, and the value is empty because nothing was typed.
    QCoreApplication::processEvents();
    field.hide();
    field.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(rec.events, QStringList{"submit:"});
}

TEST_F(BarcodeReaderTest, TextFieldPausesTheListenerAndRedrawShowsTheInitialTextAgain)
{
    QStringList seen;
    MyTextField own({.initialText = "ilk",
                     .onFocus =
                             [&](const QString &t) {
                                 seen << "focus:" + t + (scanner->isPaused() ? "/paused" : "");
                             },
                     .onBlur =
                             [&](const QString &t) {
                                 seen << "blur:" + t + (scanner->isPaused() ? "/paused" : "");
                             }});
    QTest::keyClicks(own.lineEdit(), QStringLiteral("2"));
    EXPECT_EQ(own.ownController()->text(), u"ilk2");
    // A field with its own controller goes back to initialText on refresh, so the typed "2" is
    // lost. Further down, a controller supplied by the caller keeps its text.
    own.refresh();
    EXPECT_EQ(own.lineEdit()->text(), u"ilk");

    // Sending the focus events directly needs no active window. The noted strings prove the order:
    // the listener is paused before onFocus runs and resumed before onBlur runs.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(own.lineEdit(), &in);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(own.lineEdit(), &out);
    EXPECT_EQ(seen, (QStringList{"focus:ilk/paused", "blur:ilk"}));

    MyTextController screens;
    screens.setText(QStringLiteral("ekranın"));
    QStringList changes;
    // Text already in the caller's controller wins over initialText. The field gets only a
    // pointer, so `screens` is declared first and destroyed last.
    MyTextField shared({.initialText = "ilk",
                        .onChanged = [&](const QString &t) { changes << t; },
                        .controller = &screens});
    EXPECT_EQ(shared.lineEdit()->text(), u"ekranın");
    QTest::keyClicks(shared.lineEdit(), QStringLiteral("!"));
    shared.refresh();
    EXPECT_EQ(screens.text(), u"ekranın!");
    EXPECT_EQ(shared.lineEdit()->text(), u"ekranın!");
    // One entry for one typed character: refresh does not report a change.
    EXPECT_EQ(changes, QStringList{"ekranın!"});
}

TEST(MyTextControllerTest, TrimmedValueAndUntrimmedComparison)
{
    MyTextController text;
    text.setText(QStringLiteral("  A1 "));
    EXPECT_EQ(text.getMyTextValue(), u"A1");
    EXPECT_TRUE(text.myTextFieldHasValue());
    // The comparison uses the text as typed, so "  A1 " differs from "A1" although the trimmed
    // value is equal to it.
    EXPECT_TRUE(text.myValueHasChangedFrom(QStringLiteral("A1")));
    EXPECT_FALSE(text.myValueHasChangedFrom(QStringLiteral("  A1 ")));
    text.setText(QStringLiteral("   "));
    // Spaces alone count as no value.
    EXPECT_FALSE(text.myTextFieldHasValue());
    text.myClear();
    EXPECT_TRUE(text.text().isEmpty());
}

} // namespace
