// Its own program: the application's scanner listener is never activated here.
#include "shared/application/kavrento_application.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"
#include "tests/support/fake_clock.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The field asks for the raw keyboard and for focus, but with the listener inactive it registers
// no handler, stays out of token mode and requests no focus.
TEST(BarcodeReaderWithInactiveListener, BehavesLikeAPlainFieldAndDoesNotTakeTheFocus)
{
    FakeClock clock;
    KavrentoApplication &app = KavrentoApplication::getApp();
    // With this preference a focus request leaves a timer waiting for the next attempt, so the
    // count of pending timers tells whether the field asked.
    app.otoKeyboardHide = true;
    RawKeyboardListenerForApp *scanner = RawKeyboardListenerForApp::current();
    ASSERT_TRUE(scanner);
    ASSERT_FALSE(scanner->isActive());

    QStringList submits;
    MyBarcodeReader field({.autoFocus = true,
                           .useRawKeyboard = true,
                           .rawKeyboardKeyName = "main_try",
                           .onSubmit = [&submits](const QString &v, MyBarcodeReader *) {
                               submits << v;
                           }});
    EXPECT_FALSE(field.isTokenMode());
    EXPECT_FALSE(scanner->handler(QStringLiteral("main_try")));
    EXPECT_EQ(clock.pendingTimers(), 0) << "no focus request";

    field.barcodeFocusNode()->setText(QStringLiteral("ABC-1"));
    // Emitting the signal stands in for the Enter key, so the field need not be shown or focused.
    Q_EMIT field.barcodeFocusNode()->returnPressed();
    EXPECT_EQ(submits, QStringList{"ABC-1"});

    // Without the listener flag the same field asks for the focus by itself.
    MyBarcodeReader plain({.autoFocus = true});
    EXPECT_EQ(clock.pendingTimers(), 1);
    // The application object outlives this test, so the preference is put back.
    app.otoKeyboardHide = false;
}

} // namespace
