// A server fragment with a 500-row table: parsed and built into widgets by MyHtmlRenderWidget,
// beside QTextBrowser::setHtml of the same text. Both are laid out at 450 px.
#include "shared/ui/html/html_tree.h"
#include "shared/ui/html/kavrento_html_extension.h"
#include "shared/ui/html/my_html_render_widget.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

QString fragment()
{
    QString html = QStringLiteral(
            "<h3>Sipariş 2024-1187</h3><kavrento:alert type=\"warn\" ishtml=\"true\">"
            "3 satırda eksik miktar var</kavrento:alert>"
            "<table width=\"100%\"><tr><th><a href=\"sort://kod/asc\">Kod</a></th>"
            "<th><a href=\"sort://aciklama/asc\">Ürün</a></th><th>Miktar</th><th>Raf</th></tr>");
    // The first arg() fills all three %1 places. Row 60 reads K-60, "4 / 6" (60 % 7 and 60 % 11 +
    // 1) and shelf R-10.
    for (int i = 0; i < 500; ++i)
        html += QStringLiteral("<tr><td><a href=\"satir_select://%1\">K-%1</a></td>"
                               "<td>Ürün açıklaması %1 <b>ADET</b></td><td>%2 / %3</td>"
                               "<td class=\"txtSmall\">R-%4</td></tr>")
                        .arg(i)
                        .arg(i % 7)
                        .arg(i % 11 + 1)
                        .arg(i % 50);
    html += QStringLiteral("</table><kavrento:space height=\"10\"></kavrento:space>"
                           "<p>Toplam: <kavrento:link href=\"https://example.com\">ayrıntı"
                           "</kavrento:link></p>");
    return html;
}

// The parse alone, to show how much of the widget benchmark below goes into building and laying
// out.
void BM_ParseOnly(benchmark::State &state)
{
    const QString html = fragment();
    for (auto _ : state) {
        HtmlTree tree(html);
        benchmark::DoNotOptimize(tree.body());
    }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_MyHtmlRenderWidget(benchmark::State &state)
{
    const QString html = fragment();
    for (auto _ : state) {
        // The window is made and destroyed within the pass, so both are part of the time. It owns
        // the layout and the view, which go with it.
        QWidget window;
        window.resize(450, 700);
        auto *layout = new QVBoxLayout(&window);
        auto *view = new MyHtmlRenderWidget({.html = html}, &window);
        layout->addWidget(view);
        window.show();
        // Handles the layout and paint events that show() leaves in the queue, so that their work
        // falls inside the measured pass.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view->height());
    }
}
BENCHMARK(BM_MyHtmlRenderWidget)->Unit(benchmark::kMillisecond);

// Shared body of the two browser benchmarks, which differ only in the style sheet.
void browserSetHtml(benchmark::State &state, const QString &styleSheet)
{
    const QString html = fragment();
    for (auto _ : state) {
        QWidget window;
        window.resize(450, 700);
        auto *layout = new QVBoxLayout(&window);
        auto *browser = new QTextBrowser(&window);
        layout->addWidget(browser);
        // Must come before setHtml: a default style sheet applies only to HTML set after it.
        browser->document()->setDefaultStyleSheet(styleSheet);
        browser->setHtml(html);
        window.show();
        QCoreApplication::processEvents();
        // Asking for the size makes the document finish its layout, which it may otherwise put off
        // for the part below the visible area; without this, rows could go unmeasured.
        benchmark::DoNotOptimize(browser->document()->size());
    }
}

void BM_QTextBrowserSetHtml(benchmark::State &state)
{
    browserSetHtml(state, QString());
}
BENCHMARK(BM_QTextBrowserSetHtml)->Unit(benchmark::kMillisecond);

// The same with the renderer's style map, which Qt matches against every cell.
void BM_QTextBrowserSetHtmlWithStyles(benchmark::State &state)
{
    // Gives getStyles a widget of the same 450 x 700 size as the measured windows. The sheet is
    // built once, before the loop starts, so its cost is not in the time.
    QWidget sized;
    sized.resize(450, 700);
    browserSetHtml(state,
                   KavrentoHtmlExtension::styleSheet(KavrentoHtmlExtension::getStyles(&sized)));
}
BENCHMARK(BM_QTextBrowserSetHtmlWithStyles)->Unit(benchmark::kMillisecond);

} // namespace
