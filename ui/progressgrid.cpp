#include "progressgrid.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ansitext.h"
#include "artwork.h"
#include "core/missedfile.h"
#include "core/pupilname.h"
#include "core/sharedstate.h"
#include "factgrid.h"
#include "learnreading.h"
#include "platform/runtime/conversions.h"

namespace ui {

namespace {

// A name as the login box would take it: its letters a to z in capitals.
std::string NameKey(const std::string &name)
{
    std::string key = name;
    for (char &c : key)
        c = char(core::CapitalKey(std::int16_t(static_cast<unsigned char>(c))));
    return key;
}

// By name without regard to case; names alike but for case (bob beside BOB)
// in a fixed order, so the list does not depend on the folder's listing.
void SortByName(std::vector<core::PupilFile> &pupils)
{
    std::sort(pupils.begin(), pupils.end(), [](const core::PupilFile &a, const core::PupilFile &b) {
        const std::string keyA = NameKey(a.pupil);
        const std::string keyB = NameKey(b.pupil);
        if (keyA != keyB)
            return keyA < keyB;
        return a.pupil != b.pupil ? a.pupil < b.pupil : a.path < b.path;
    });
}

} // namespace

const std::array<MissBand, 5> &MissBands()
{
    static const std::array<MissBand, 5> bands {{
        {0, "Never missed", QColor(255, 255, 255)},
        {1, "Missed once", QColor(255, 236, 140)},
        {2, "2 to 3 times", QColor(255, 178, 90)},
        {4, "4 to 6 times", QColor(236, 96, 64)},
        {7, "7 times or more", QColor(160, 24, 40)},
    }};
    return bands;
}

const MissBand &BandOf(std::int64_t misses)
{
    const auto &bands = MissBands();
    for (std::size_t i = bands.size(); i-- > 0;) {
        if (misses >= bands[i].from)
            return bands[i];
    }
    return bands[0];
}

ProgressGrid::ProgressGrid(QWidget *parent)
    : QDialog(parent)
    , reader_(new TallyReader(this))
{
    setObjectName(QStringLiteral("ProgressGrid"));
    setWindowTitle(QStringLiteral("Progress Grid"));
    setWindowIcon(ProgramIcon());

    auto *pupilLabel = new QLabel(QStringLiteral("&Pupil:"), this);
    cboPupil = new QComboBox(this);
    cboPupil->setObjectName(QStringLiteral("cboPupil"));
    cboPupil->setAccessibleName(QStringLiteral("Pupil"));
    pupilLabel->setBuddy(cboPupil);
    pupils_ = core::PupilFiles(core::State().AppPath);
    // The signed-in pupil's entry is the first of that name in listing order, found
    // before the list is sorted, so that of bob.mis and BOB.MIS the same one is shown.
    std::string signedIn;
    for (const core::PupilFile &file : pupils_) {
        if (platform::UCase(file.pupil) == core::State().UserName) {
            signedIn = file.path;
            break;
        }
    }
    SortByName(pupils_);
    int current = -1;
    for (std::size_t i = 0; i < pupils_.size(); ++i) {
        cboPupil->addItem(fromAnsi(pupils_[i].pupil));
        if (current < 0 && !signedIn.empty() && pupils_[i].path == signedIn)
            current = int(i);
    }

    // The tabs are made before the grids so that Tab goes from the pupil to the
    // tabs, then into the grid on show (one stop) and on to the buttons.
    tabGrids = new QTabWidget(this);
    tabGrids->setObjectName(QStringLiteral("tabGrids"));
    tabGrids->setAccessibleName(QStringLiteral("Grids"));
    grdTimes = new FactGrid(core::FactKind::Times, this);
    grdTimes->setObjectName(QStringLiteral("grdTimes"));
    grdTimes->setAccessibleName(QStringLiteral("Times facts: first factor down, second factor across"));
    grdDivision = new FactGrid(core::FactKind::Division, this);
    grdDivision->setObjectName(QStringLiteral("grdDivision"));
    grdDivision->setAccessibleName(QStringLiteral("Division facts: dividend down, divisor across"));
    tabGrids->addTab(grdTimes, QStringLiteral("&Times"));
    tabGrids->addTab(grdDivision, QStringLiteral("&Division"));
    if (auto *pages = tabGrids->findChild<QStackedWidget *>())
        pages->setAccessibleName(QStringLiteral("Grid"));

    auto *legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Key:"), this));
    for (const MissBand &band : MissBands()) {
        auto *swatch = new QLabel(QString::fromLatin1(band.label), this);
        swatch->setAccessibleName(QStringLiteral("Key: ") + QString::fromLatin1(band.label));
        swatch->setAutoFillBackground(true);
        QPalette colours = swatch->palette();
        colours.setColor(QPalette::Window, band.color);
        colours.setColor(QPalette::WindowText, band.from >= 4 ? Qt::white : Qt::black);
        swatch->setPalette(colours);
        swatch->setFrameShape(QFrame::Box);
        swatch->setMargin(3);
        legend->addWidget(swatch);
    }
    legend->addStretch();

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setAccessibleName(QStringLiteral("Summary"));
    lblSummary->setWordWrap(true);
    barReading = new QProgressBar(this);
    barReading->setObjectName(QStringLiteral("barReading"));
    barReading->setAccessibleName(QStringLiteral("Reading the file"));
    barReading->setRange(0, 1000);
    barReading->hide();
    showBarLater = new QTimer(this);
    showBarLater->setSingleShot(true);
    showBarLater->setInterval(300);
    connect(showBarLater, &QTimer::timeout, barReading, &QWidget::show);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Close"));
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(QStringLiteral("Close"));
    buttons->setAccessibleName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(pupilLabel);
    top->addWidget(cboPupil, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabGrids, 1);
    layout->addLayout(legend);
    layout->addWidget(lblSummary);
    layout->addWidget(barReading);
    layout->addWidget(buttons);

    connect(reader_, &TallyReader::progress, barReading, &QProgressBar::setValue);
    connect(reader_, &TallyReader::finished, this, &ProgressGrid::showTallies);
    connect(cboPupil, &QComboBox::currentIndexChanged, this, &ProgressGrid::cboPupil_Change);

    // Wide enough for 20 columns of counts; the window itself may be resized.
    resize(fontMetrics().horizontalAdvance(QStringLiteral("0000")) * 23, sizeHint().height());
    if (current < 0 && !pupils_.empty())
        current = 0;
    if (current >= 0) {
        cboPupil->setCurrentIndex(current);
        if (current == 0)
            cboPupil_Change(0); // setting the index it already has raises no change
    } else {
        lblSummary->setText(QStringLiteral("No pupil has a missed-questions file yet."));
    }
    tabGrids->setFocus();
}

ProgressGrid::~ProgressGrid() = default;

bool ProgressGrid::reading() const
{
    return reader_->Running();
}

void ProgressGrid::cboPupil_Change(int index)
{
    if (index < 0 || index >= int(pupils_.size()))
        return;
    tallies_ = {};
    grdTimes->ShowTallies(tallies_);
    grdDivision->ShowTallies(tallies_);
    lblSummary->setText(QStringLiteral("Reading..."));
    barReading->setValue(0);
    barReading->hide();
    showBarLater->start();
    reader_->Start(pupils_[std::size_t(index)].path);
}

void ProgressGrid::showTallies(const core::TallyResult &result)
{
    showBarLater->stop();
    barReading->hide();
    tallies_ = result.tallies;
    grdTimes->ShowTallies(tallies_);
    grdDivision->ShowTallies(tallies_);
    QString summary = QStringLiteral("Missed questions: %1.  Beyond 20 (Master level): times %2, division %3.  "
                                     "Unreadable lines: %4.")
                          .arg(tallies_.missed)
                          .arg(tallies_.outsideTimes)
                          .arg(tallies_.outsideDivision)
                          .arg(tallies_.unreadable);
    lblSummary->setText(summary);
    if (!result.error.empty())
        core::ReportUnreadablePupilFile(pupils_[std::size_t(cboPupil->currentIndex())].path, result.error);
    emit shown();
}

} // namespace ui
