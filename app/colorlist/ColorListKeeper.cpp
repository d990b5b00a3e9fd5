#include "ColorListKeeper.h"

#include "ColorListText.h"
#include "ErrorReport.h"
#include "ListBox.h"
#include "RegularFile.h"

#include <QGuiApplication>

namespace {
// The changes of a burst are kept together; the write itself follows well within the second.
constexpr int KeepDelayMs = 250;
} // namespace

TColorListKeeper::TColorListKeeper(TListBox &list, const QString &path)
    : FList(list), FPath(path), FWriter(path, [this] {
          QMetaObject::invokeMethod(this, [this] { ReportFailure(); }, Qt::QueuedConnection);
      })
{
    FDelay.setSingleShot(true);
    FDelay.setInterval(KeepDelayMs);
    ConnectGuarded(&FDelay, &QTimer::timeout, this, [this] { Keep(); });
    // Logging out may end the program without closing the window.
    ConnectGuarded(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { KeepNow(); });
}

TColorListKeeper::~TColorListKeeper()
{
    RunGuarded([this] { KeepNow(); });
}

void TColorListKeeper::Start(TStringList start)
{
    FCleanText = JoinColorList(start);
    // Read as the lines it was written as, whatever its first line says; a pipe or a folder in its
    // place is passed over without waiting.
    const std::optional<QByteArray> kept = ReadRegularFile(FPath);
    FKept = kept.has_value();
    if (kept)
        start = SplitColorList(std::string_view(kept->constData(), std::size_t(kept->size())));
    FList.Assign(std::move(start));
    // The list's model tells of every change: rows added, rows removed, all rows replaced, a row's
    // text replaced.
    const QAbstractItemModel *model = FList.model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &TColorListKeeper::Changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TColorListKeeper::Changed);
    connect(model, &QAbstractItemModel::modelReset, this, &TColorListKeeper::Changed);
    connect(model, &QAbstractItemModel::dataChanged, this, &TColorListKeeper::Changed);
}

void TColorListKeeper::SetClean()
{
    FDelay.stop();
    FCleanText = JoinColorList(FList.Items());
    if (FKept)
        FWriter.Remove();
    FKept = false;
}

void TColorListKeeper::KeepNow()
{
    if (FDelay.isActive()) {
        FDelay.stop();
        Keep();
    }
    FWriter.Wait();
    ReportFailure();
}

void TColorListKeeper::Changed()
{
    if (!FDelay.isActive())
        FDelay.start();
}

// Once per burst of changes: the list's whole text, then one comparison.
void TColorListKeeper::Keep()
{
    std::string text = JoinColorList(FList.Items());
    if (text == FCleanText) {
        if (FKept)
            FWriter.Remove();
        FKept = false;
        return;
    }
    FWriter.Write(std::move(text));
    FKept = true;
}

// Told once; the list on screen stays as it is, and later changes are still tried.
void TColorListKeeper::ReportFailure()
{
    const std::optional<QString> failure = FWriter.TakeFailure();
    if (!failure || FReported)
        return;
    FReported = true;
    ShowDefaultError(
        QCoreApplication::translate("TColorListKeeper", "Cannot keep the color list: %1")
            .arg(*failure));
}
