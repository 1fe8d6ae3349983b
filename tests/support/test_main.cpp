// The main of every test program: its own home, then a QApplication on the offscreen
// platform, then GoogleTest.
#include "app/lupradin_composition.h"
#include "tests/support/test_home.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <cstdio>

namespace {

// A connect that Qt refuses is a fault wherever it happens, also after the last test, while
// the application and its leftovers go.
int g_refusedConnects = 0;
QtMessageHandler g_previousHandler = nullptr;

void countRefusedConnects(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QObject::connect(")))
        ++g_refusedConnects;
    g_previousHandler(type, context, text);
}

} // namespace

int main(int argc, char **argv)
{
    TestHome home;
    if (!home.isValid())
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sounds go to a plain sink: the audio server probe can block for good on a lock that a
    // killed test left behind.
    if (qEnvironmentVariableIsEmpty("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK", "jackaudiosink:NONE,jackaudiosrc:NONE");
    g_previousHandler = qInstallMessageHandler(countRefusedConnects);
    composeLupradin();
    int result = 0;
    {
        // No organisation or application name: the program sets none either.
        QApplication app(argc, argv);
        ::testing::InitGoogleMock(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (g_refusedConnects > 0) {
        std::fprintf(stderr, "%d connect(s) refused by Qt, see above\n", g_refusedConnects);
        return 1;
    }
    return result;
}
