// The setup dialog's controls, its reading and writing of TORVEX.INI, and the folder picking.
#include "ui/frm_setup.h"

#include "platform/platform.h"
#include "platform/settings_file.h"
#include "run/stored_settings.h"
#include "ui/error_display.h"
#include "ui/form_style.h"
#include "ui/radio_group.h"
#include "ui/title_bar.h"

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kDialogFontPixels = 13;
constexpr int kRawOutput = 1;

QLabel* MakeLabel(const char* name, const char* caption, const QRect& geometry, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    ui::PlaceLabel(*label, geometry);
    return label;
}

// A label at the left of a field, as high as the field and centred in it as the field centres
// its text, so that both texts stand on one line.
QLabel* MakeFieldLabel(const char* name, const char* caption, int width, const QLineEdit& field,
                       QWidget* parent)
{
    QLabel* label = MakeLabel(name, caption, QRect(8, field.y(), width, field.height()), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLineEdit* MakeEdit(const char* name, QRect geometry, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
}

std::optional<QString> RunFileDialog(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

TFrmSetup::TFrmSetup(std::string settingsPath, QWidget* parent)
    : QDialog(parent, ui::TitleBarFlags(ui::TTitleButtons::CloseOnly)),
      RunOpenDialog(&RunFileDialog), settingsPath_(std::move(settingsPath))
{
    ui::RequestTitleBar(*this, ui::TTitleButtons::CloseOnly);
    setObjectName(QStringLiteral("FrmSetup"));
    setWindowTitle(QStringLiteral("Torvex Setup"));
    setFont(ui::FormFont(kDialogFontPixels));
    setModal(true);
    CreateControls();
    setFixedSize(kClientWidth, kClientHeight);
    SetTabOrder();
    FormCreate();
    ui::CenterOnScreen(*this, size());
}

TFrmSetup::~TFrmSetup() = default;

void TFrmSetup::CreateControls()
{
    RadioGroup3 = new TRadioGroup(QStringLiteral("Generate File Type:"),
                                  {"POV   (pov2mdl.exe)", "RAW  (3dto3d.exe)"}, this);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setGeometry(8, 16, 185, 65);
    RadioGroup3->SetItemIndex(0);
    connect(RadioGroup3, &TRadioGroup::Click, this, &TFrmSetup::RadioGroup3Click);

    QStringList translateLabels;
    for (const TTranslateTarget& target : kTranslateTargets)
        translateLabels << QString::fromUtf8(target.Label.data(),
                                             static_cast<qsizetype>(target.Label.size()));
    RadioGroup1 = new TRadioGroup(QStringLiteral("Translate"), translateLabels, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(224, 16, 161, 105);
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->setEnabled(false);

    Label3 = MakeLabel("Label3", "(Double click to set path)", QRect(8, 104, 159, 16), this);
    Edit1 = MakeEdit("Edit1", QRect(160, 136, 225, 25), this);
    Edit2 = MakeEdit("Edit2", QRect(160, 176, 225, 25), this);
    Label1 = MakeFieldLabel("Label1", "POV2MDL Directory:", 132, *Edit1, this);
    Label2 = MakeFieldLabel("Label2", "3DTO3D Directory:", 121, *Edit2, this);
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(160, 216, 65, 25);
    connect(Button1, &QPushButton::clicked, this, &TFrmSetup::Button1Click);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    // "*.*" would match only names with a dot here; "*" is any file on this platform.
    OpenDialog1->setNameFilters(
        {QStringLiteral("Exe file (*.exe)"), QStringLiteral("Any File (*)")});
    OpenDialog1->selectNameFilter(OpenDialog1->nameFilters().constFirst());
}

void TFrmSetup::SetTabOrder()
{
    QWidget* order[] = {RadioGroup3->Button(0), RadioGroup3->Button(1), Edit1, Edit2, Button1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    QWidget* previous = Button1;
    for (int i = 0; i < RadioGroup1->ItemCount(); ++i) {
        setTabOrder(previous, RadioGroup1->Button(i));
        previous = RadioGroup1->Button(i);
    }
}

void TFrmSetup::FormCreate()
{
    ui::GuardHandler([this] {
        const platform::TIniFile ini(settingsPath_);
        Edit1->setText(QString::fromStdString(settings::ReadEntry(ini, settings::Pov2MdlPath)));
        Edit2->setText(QString::fromStdString(settings::ReadEntry(ini, settings::ThreeDto3DPath)));
        // Choosing RAW runs RadioGroup3Click, which enables the "Translate" group.
        RadioGroup3->SetItemIndex(static_cast<int>(settings::StoredOutputKind(ini)));
        RadioGroup1->SetItemIndex(settings::StoredTranslateChoice(ini));
    });
}

void TFrmSetup::RadioGroup3Click()
{
    RadioGroup1->setEnabled(RadioGroup3->ItemIndex() == kRawOutput);
}

void TFrmSetup::Edit1DblClick()
{
    PickDirectory(*Edit1, QStringLiteral("Path for pov2mdl.exe"));
}

void TFrmSetup::Edit2DblClick()
{
    PickDirectory(*Edit2, QStringLiteral("Path for 3dto3d.exe"));
}

void TFrmSetup::PickDirectory(QLineEdit& field, const QString& title)
{
    OpenDialog1->setWindowTitle(title);
    const std::optional<QString> file = RunOpenDialog(*OpenDialog1);
    // Whatever file was picked, only its folder is kept, with the final separator.
    if (file)
        field.setText(QString::fromStdString(platform::DirectoryPart(file->toStdString())));
}

void TFrmSetup::Button1Click()
{
    accept();
    ui::GuardHandler([this] { WriteSettings(); });
}

void TFrmSetup::WriteSettings()
{
    using namespace settings;
    platform::TIniFile ini(settingsPath_);
    WriteEntry(ini, Pov2MdlPath, Edit1->text().toStdString());
    WriteEntry(ini, ThreeDto3DPath, Edit2->text().toStdString());
    WriteEntry(ini, OutputType,
               std::string(StoredText(static_cast<TOutputKind>(RadioGroup3->ItemIndex()))));
    WriteEntry(ini, TranslateTarget, TranslateChoiceText(RadioGroup1->ItemIndex()));
}

bool TFrmSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == Edit1 || watched == Edit2)) {
        if (watched == Edit1)
            Edit1DblClick();
        else
            Edit2DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
