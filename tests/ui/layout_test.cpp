// The windows' layout: controls where they are drawn, every text readable in full, nothing
// lying on top of anything else.
#include "forms_fixture.h"
#include "ui/frm_splash.h"
#include "ui/image.h"
#include "ui/pictures.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

// Shows the main window and the setup dialog and measures them: positions and sizes against a
// table, texts against the room they have, and sibling controls against one another. Each test
// builds its own TForms, so nothing chosen in one row reaches the next, and Form picks the window
// a data row names. Two tests work on pixels instead: one compares the rows on which label and
// field texts end, the other looks for the fastener in a preview picture. ClippedTexts, InkBottom
// and FastenerArea do the measuring and the tests judge the result.
class TLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void ControlsSitWhereDesigned_data();
    void ControlsSitWhereDesigned();
    void WindowsHaveTheirClientSizes();
    void NoTextIsClipped_data();
    void NoTextIsClipped();
    void NoControlsOverlap_data();
    void NoControlsOverlap();
    void DirectoryLabelsLineUpWithTheirFields();
    void PreviewsLeaveAMarginRound_data();
    void PreviewsLeaveAMarginRound();
};

namespace {

// A word other than "main" gives the setup dialog. The reference is good for as long as the forms
// live.
QWidget& Form(TForms& forms, const QString& form)
{
    if (form == QLatin1String("main"))
        return *forms.FrmMain;
    return *forms.FrmSetup;
}

// Every text a user must be able to read whole, with the room it has; empty when it fits.
QStringList ClippedTexts(QWidget& form)
{
    QStringList clipped;
    // Room that is exactly enough passes: a text needing 40x16 fits 40x16, while 41x16 is
    // reported. Findings are gathered rather than failing at once, so one run names the clipped
    // texts of the whole window.
    auto check = [&](const QWidget& widget, const QString& text, QSize needed, QSize room) {
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped.append(QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                               .arg(widget.objectName(), text)
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height()));
    };
    for (QLabel* label : form.findChildren<QLabel*>()) {
        // A TImage is found here too, being a label by type, but it has no text to measure.
        if (qobject_cast<TImage*>(label) == nullptr)
            check(*label, label->text(), label->sizeHint(), label->size());
    }
    for (QRadioButton* button : form.findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The width comes from the contents rectangle, which leaves out the round indicator; the
        // height is that of the whole button.
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        check(*button, button->text(),
              QSize(metrics.horizontalAdvance(button->text()) + 2, metrics.height()),
              QSize(contents.width(), button->height()));
        // The button's geometry and its parent's contents rectangle share the parent's
        // coordinates, so they can be compared directly.
        const QRect inside = button->parentWidget()->contentsRect();
        if (!inside.contains(button->geometry()))
            clipped.append(QStringLiteral("%1 \"%2\" reaches past its group's frame")
                               .arg(button->objectName(), button->text()));
    }
    // Buttons nested deeper, inside another child widget, are not measured.
    for (QPushButton* button : form.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        // A little air on both sides, or the text would touch the frame.
        check(*button, button->text(),
              QSize(metrics.horizontalAdvance(button->text()) + 4, metrics.height()),
              contents.size());
    }
    for (QGroupBox* group : form.findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        // The style needs the title and the parts in use to work out where the title goes;
        // initFrom() does not fill these in.
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        const QFontMetrics metrics(group->font());
        // The title's left offset is counted twice to keep the same air on its right. A title 60
        // pixels wide that starts at 8 needs 8 + 60 + 8 = 76.
        check(*group, group->title(),
              QSize(title.x() + metrics.horizontalAdvance(group->title()) + title.x(),
                    metrics.height()),
              QSize(group->width(), title.bottom() + 1));
    }
    for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        // The search also reaches into dialogs that are children of the form; their fields belong
        // to another window.
        if (edit->window() != &form)
            continue;
        const QFontMetrics metrics(edit->font());
        // A length of three digits, or a folder name of a fair length.
        const QString sample = qobject_cast<QComboBox*>(edit->parentWidget())
                                   ? QStringLiteral("150")
                                   : QStringLiteral("Not Installed");
        const QMargins text = edit->textMargins();
        // QLineEdit keeps two pixels of air on either side of its text.
        const QRect room = edit->contentsRect().marginsRemoved(text).adjusted(2, 0, -2, 0);
        check(*edit, sample, QSize(metrics.horizontalAdvance(sample), metrics.height()),
              room.size());
    }
    for (QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>()) {
        // The banner at least must be readable without scrolling sideways.
        const QFontMetrics metrics(memo->font());
        // The document keeps its margin on the left and on the right, so it is taken off twice.
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        // A needed height of 0 leaves the width alone to be judged, as scrolling downwards is
        // allowed.
        for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
            check(*memo, line, QSize(metrics.horizontalAdvance(line), 0), QSize(room, 0));
    }
    return clipped;
}

// The lowest row of dark text pixels in a strip of a picture: the text's baseline, for text
// without descenders.
int InkBottom(const QImage& image, const QRect& strip)
{
    // Rows are read from the top down, so the last dark one wins; -1 means that no pixel was dark
    // enough.
    int bottom = -1;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 110)
                bottom = y;
    return bottom;
}

// The part of a preview that is not backdrop: the backdrop's colour changes only from row to
// row, so a pixel unlike the left end of its row belongs to the fastener.
QRect FastenerArea(const QImage& picture)
{
    // The area starts out null, and uniting a null rectangle with a pixel gives that pixel, so no
    // first case is needed. A picture of backdrop alone returns it still null.
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
        // This counts on column 0 being backdrop. Where a fastener reached it, the backdrop at the
        // right end of that row would be the part that differs, and the right margin would come
        // out as 0.
        const QColor backdrop = picture.pixelColor(0, y);
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The differences of the three channels are added: 4 + 4 + 4 = 12 still passes as
            // backdrop, 5 + 4 + 4 = 13 counts as fastener.
            if (std::abs(pixel.red() - backdrop.red()) +
                    std::abs(pixel.green() - backdrop.green()) +
                    std::abs(pixel.blue() - backdrop.blue()) >
                12)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

void TLayoutTest::ControlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    // Given as x, y, width and height relative to the control's parent, which is what pos()
    // reports. Memo1 can therefore stand at 0, 0 with the size of Panel1.
    QTest::addColumn<QRect>("geometry");
    // The directory labels are as high as their fields, so that their texts share a line.
    // clang-format off
    const struct { const char* form; const char* name; QRect geometry; } rows[] = {
        {"main", "Image1", {64, 16, 150, 100}},      {"main", "Image5", {64, 16, 150, 100}},
        {"main", "RadioGroup1", {24, 136, 97, 129}}, {"main", "RadioGroup2", {160, 136, 97, 153}},
        {"main", "Label1", {160, 315, 16, 16}},      {"main", "ComboBox1", {185, 312, 65, 24}},
        {"main", "Button1", {40, 304, 65, 33}},      {"main", "BtnStart", {40, 360, 65, 33}},
        {"main", "Button2", {128, 360, 65, 33}},     {"main", "Panel1", {273, 0, 294, 406}},
        {"main", "Memo1", {0, 0, 294, 406}},
        {"setup", "RadioGroup3", {8, 16, 185, 65}},  {"setup", "RadioGroup1", {224, 16, 161, 105}},
        {"setup", "Label3", {8, 104, 159, 16}},      {"setup", "Label1", {8, 136, 132, 25}},
        {"setup", "Edit1", {160, 136, 225, 25}},     {"setup", "Label2", {8, 176, 121, 25}},
        {"setup", "Edit2", {160, 176, 225, 25}},     {"setup", "Button1", {160, 216, 65, 25}},
    };
    // clang-format on
    for (const auto& row : rows)
        QTest::newRow(QStringLiteral("%1 %2").arg(row.form, row.name).toLatin1().constData())
            << row.form << row.name << row.geometry;
}

void TLayoutTest::ControlsSitWhereDesigned()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TForms forms;
    QWidget& window = Form(forms, form);
    // Positions and sizes are read after the window is on the screen, when its layout and fonts
    // have settled.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The search goes down through nested widgets, so a control inside a panel is found by its
    // name too.
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QCOMPARE(control->pos(), geometry.topLeft());
    QCOMPARE(control->height(), geometry.height());
    // Labels grow to their text; everything else keeps its width.
    if (qobject_cast<QLabel*>(control) && !qobject_cast<TImage*>(control))
        QVERIFY(control->width() >= geometry.width());
    else
        QCOMPARE(control->width(), geometry.width());
}

void TLayoutTest::WindowsHaveTheirClientSizes()
{
    TForms forms;
    // size() leaves out the frame the window manager adds, so these are client sizes and the
    // windows need not be shown.
    QCOMPARE(forms.FrmMain->size(), QSize(567, 406));
    QCOMPARE(forms.FrmSetup->size(), QSize(397, 255));
    // Equal lower and upper limits mean that the dialog cannot be resized.
    QCOMPARE(forms.FrmSetup->minimumSize(), forms.FrmSetup->maximumSize());
    TFrmSplash splash;
    QCOMPARE(splash.size(), QSize(320, 200));
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QCOMPARE(splash.Image1->geometry(), QRect(0, 0, 320, 200));
}

void TLayoutTest::NoTextIsClipped_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("typeIndex");
    QTest::newRow("main window with Bolt") << "main" << 0;
    // The size group's last items read "n.A." then.
    QTest::newRow("main window with Bolt /Slit") << "main" << 4;
    // The type index is set on the main window in this row as well, though the dialog is what gets
    // measured.
    QTest::newRow("setup dialog") << "setup" << 0;
}

void TLayoutTest::NoTextIsClipped()
{
    QFETCH(QString, form);
    QFETCH(int, typeIndex);
    TForms forms;
    // Set before the window is shown, so that the texts measured are those belonging to this type.
    forms.FrmMain->RadioGroup2->SetItemIndex(typeIndex);
    QWidget& window = Form(forms, form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList clipped = ClippedTexts(window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TLayoutTest::NoControlsOverlap_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("main window") << "main";
    QTest::newRow("setup dialog") << "setup";
}

void TLayoutTest::NoControlsOverlap()
{
    QFETCH(QString, form);
    TForms forms;
    QWidget& window = Form(forms, form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<QWidget*> controls;
    // Direct children share one coordinate system, which makes their rectangles comparable. Hidden
    // ones must stay out: Image1 and Image5 have the same place by design and would otherwise
    // count as overlapping.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden() && !qobject_cast<QFileDialog*>(child))
            controls.append(child);
    // Starting j after i compares each pair once and no control with itself. Controls that merely
    // touch pass: one at x 40 with width 65 ends on column 104, so a neighbour may begin at 105.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
}

void TLayoutTest::DirectoryLabelsLineUpWithTheirFields()
{
    TForms forms;
    TFrmSetup& dialog = *forms.FrmSetup;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The rows of this picture equal widget coordinates at a device pixel ratio of 1, which the
    // strips below rely on.
    const QImage image = dialog.grab().toImage();
    const std::pair<QLabel*, QLineEdit*> rows[] = {{dialog.Label1, dialog.Edit1},
                                                   {dialog.Label2, dialog.Edit2}};
    for (const auto& [label, field] : rows) {
        // Checked first, because the comparison of baselines holds for a text without descenders
        // such as this one.
        QCOMPARE(field->text(), QStringLiteral("Not Installed"));
        // The label's capitals and the field's text, neither with a descender, end on the
        // same line; the strips reach well above and below both.
        const QFontMetrics metrics(label->font());
        // The width of the label's first word alone, so that a descender in a later word cannot
        // lower the row found.
        const int capitals =
            metrics.horizontalAdvance(label->text().section(QLatin1Char(' '), 0, 0));
        // A strip without width at column 0; adjusted() then moves its sides to the columns
        // wanted. For Edit1, at y 136 and 25 high, it starts on row 126 and is 45 rows high.
        const QRect around(0, field->y() - 10, 0, field->height() + 20);
        const int labelLine =
            InkBottom(image, around.adjusted(label->x(), 0, label->x() + capitals, 0));
        // Cut to two pixels inside the field, or its frame could be taken for the lowest dark
        // text.
        const int fieldLine =
            InkBottom(image, around.adjusted(field->x() + 3, 0, field->x() + field->width() - 3, 0)
                                 .intersected(field->geometry().adjusted(2, 2, -2, -2)));
        // Without this, two texts that were not found would both give -1 and pass as lined up.
        QVERIFY(labelLine > 0 && fieldLine > 0);
        QVERIFY2(std::abs(labelLine - fieldLine) <= 1,
                 qPrintable(QStringLiteral("%1: label text ends on row %2, field text on row %3")
                                .arg(label->objectName())
                                .arg(labelLine)
                                .arg(fieldLine)));
    }
}

void TLayoutTest::PreviewsLeaveAMarginRound_data()
{
    QTest::addColumn<int>("typeIndex");
    for (int type = 0; type < 5; ++type)
        QTest::addRow("type %d", type) << type;
}

void TLayoutTest::PreviewsLeaveAMarginRound()
{
    QFETCH(int, typeIndex);
    const QImage picture = ui::TypePicture(typeIndex).toImage();
    QCOMPARE(picture.size(), QSize(150, 100));
    const QRect area = FastenerArea(picture);
    // A null area would otherwise be reported as a top margin of 0 and a bottom margin of 100,
    // which hides that nothing was drawn.
    QVERIFY(!area.isEmpty());
    // Every preview keeps about a tenth of the height free above and below the fastener, and
    // more at the sides; none touches an edge.
    const int top = area.top();
    // bottom() is the last row inside the area, hence the 1: with the fastener ending on row 88 of
    // 100, 100 - 1 - 88 = 11 rows are free.
    const int bottom = picture.height() - 1 - area.bottom();
    const int left = area.left();
    const int right = picture.width() - 1 - area.right();
    const QString margins = QStringLiteral("%1 %2 %3 %4").arg(top).arg(bottom).arg(left).arg(right);
    QVERIFY2(top >= 9 && bottom >= 9 && left >= 9 && right >= 9, qPrintable(margins));
}

QTEST_MAIN(TLayoutTest)
#include "layout_test.moc"
