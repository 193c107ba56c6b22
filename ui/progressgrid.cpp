#include "progressgrid.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ansitext.h"
#include "artwork.h"
#include "core/missedfile.h"
#include "core/sharedstate.h"
#include "learnreading.h"
#include "platform/runtime/conversions.h"

namespace ui {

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
    int current = -1;
    for (std::size_t i = 0; i < pupils_.size(); ++i) {
        cboPupil->addItem(fromAnsi(pupils_[i].pupil));
        if (current < 0 && platform::UCase(pupils_[i].pupil) == core::State().UserName)
            current = int(i);
    }

    grdTimes = makeGrid(core::FactKind::Times);
    grdTimes->setObjectName(QStringLiteral("grdTimes"));
    grdTimes->setAccessibleName(QStringLiteral("Times facts: first factor down, second factor across"));
    grdDivision = makeGrid(core::FactKind::Division);
    grdDivision->setObjectName(QStringLiteral("grdDivision"));
    grdDivision->setAccessibleName(QStringLiteral("Division facts: dividend down, divisor across"));
    tabGrids = new QTabWidget(this);
    tabGrids->setObjectName(QStringLiteral("tabGrids"));
    tabGrids->setAccessibleName(QStringLiteral("Grids"));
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

QTableWidget *ProgressGrid::makeGrid(core::FactKind kind)
{
    auto *grid = new QTableWidget(core::GridSize, core::GridSize, this);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every row in sight without scrolling: the header row and 20 rows of counts.
    const int rowHeight = fontMetrics().height() + 6;
    grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    grid->setMinimumHeight((core::GridSize + 1) * rowHeight + 2 * grid->frameWidth());
    for (int n = 1; n <= core::GridSize; ++n) {
        grid->setHorizontalHeaderItem(n - 1, new QTableWidgetItem(QString::number(n)));
        grid->setVerticalHeaderItem(n - 1, new QTableWidgetItem(QString::number(n)));
    }
    grid->horizontalHeaderItem(0)->setToolTip(
        kind == core::FactKind::Times ? QStringLiteral("Second factor") : QStringLiteral("Divisor"));
    fillGrid(grid, kind, {});
    return grid;
}

void ProgressGrid::fillGrid(QTableWidget *grid, core::FactKind kind, const core::MissedTallies &tallies)
{
    for (int row = 1; row <= core::GridSize; ++row) {
        for (int column = 1; column <= core::GridSize; ++column) {
            const core::Fact fact {kind, row, column};
            const std::int64_t misses = tallies.Count(fact);
            const MissBand &band = BandOf(misses);
            auto *cell = new QTableWidgetItem(misses > 0 ? QString::number(misses) : QString());
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setBackground(band.color);
            cell->setForeground(band.from >= 4 ? QColor(Qt::white) : QColor(Qt::black));
            const QString caption
                = FactCaption(fact) + QStringLiteral(" = ") + QString::fromStdString(fact.ExpectedAnswer());
            const QString count
                = misses == 1 ? QStringLiteral("missed once") : QStringLiteral("missed %1 times").arg(misses);
            cell->setToolTip(caption + QStringLiteral(": ") + count);
            cell->setData(Qt::AccessibleTextRole, FactCaption(fact) + QStringLiteral(", ") + count);
            grid->setItem(row - 1, column - 1, cell);
        }
    }
}

void ProgressGrid::cboPupil_Change(int index)
{
    if (index < 0 || index >= int(pupils_.size()))
        return;
    tallies_ = {};
    fillGrid(grdTimes, core::FactKind::Times, tallies_);
    fillGrid(grdDivision, core::FactKind::Division, tallies_);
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
    fillGrid(grdTimes, core::FactKind::Times, tallies_);
    fillGrid(grdDivision, core::FactKind::Division, tallies_);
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
