// The error box and the replaceable display that shows it.
#include "ui/error_display.h"

#include "model/version.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace ui {
namespace {

void ShowErrorBox(const QString& text)
{
    MakeErrorBox(text, QApplication::activeWindow())->exec();
}

TErrorDisplay& CurrentDisplay()
{
    static TErrorDisplay display = &ShowErrorBox;
    return display;
}

} // namespace

TErrorDisplay SetErrorDisplay(TErrorDisplay display)
{
    return std::exchange(CurrentDisplay(), std::move(display));
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text, QWidget* parent)
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
                                      text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("ErrorBox"));
    return box;
}

void ShowError(const std::exception& error)
{
    CurrentDisplay()(QString::fromStdString(error.what()) + QLatin1Char('.'));
}

} // namespace ui
