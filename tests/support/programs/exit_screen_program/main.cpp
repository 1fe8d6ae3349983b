// Opens the exit screen of a real application object and presses one of its buttons, so a
// test can watch the process end. Arguments: the settings file, the button's caption.
#include "app/features/sys/app_exit_screen.h"
#include "app/lupradin_application.h"
#include "app/lupradin_composition.h"
#include "shared/base/my_clock.h"
#include "tests/support/fake_protected_store.h"

#include <QApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: exit_screen_program <settings file> <caption>\n");
        return 2;
    }
    QNetworkAccessManager manager;
    composeLupradin();
    auto *app
            = new LupradinApplication(&manager, std::make_shared<FakeProtectedStore>(), args.at(1));
    QWidget *root = app->createApplicationWithBlockProvider();
    root->resize(450, 700);
    root->show();
    const QString caption = args.at(2);
    // The splash replaces itself first; the exit screen is opened above what it chose.
    auto *poll = new QTimer(&qapp);
    QObject::connect(poll, &QTimer::timeout, &qapp, [app, root, caption, poll] {
        if (app->currentRoute == QLatin1String("/"))
            return;
        poll->stop();
        app->navigator()->pushNamed(QStringLiteral("/Cikis"));
        QTimer::singleShot(300, root, [root, caption] {
            for (QPushButton *button : root->findChildren<QPushButton *>()) {
                auto *label = button->findChild<QLabel *>(QStringLiteral("buttonCaption"));
                if (label && label->text() == caption) {
                    std::fprintf(stderr, "pressing %s\n", qPrintable(caption));
                    button->click();
                    return;
                }
            }
            std::fprintf(stderr, "no button %s\n", qPrintable(caption));
            QCoreApplication::exit(3);
        });
    });
    poll->start(50);
    const int code = qapp.exec();
    std::fprintf(stderr, "event loop ended with %d\n", code);
    return code;
}
