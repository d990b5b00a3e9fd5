#include "ColorsForm.h"

#include "BannerPicture.h"

#include <QIcon>

#include <QFont>

TfrmColors *frmColors = nullptr;

namespace {
// Stands in for the 8-point sans-serif the layout was drawn with at 96 dpi: 11 pixels high, and
// narrow enough that every caption fits the width the layout gives it.
QFont LayoutFont()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
} // namespace

TfrmColors::TfrmColors(QWidget *parent)
    : QWidget(parent), t(new QTimer(this)), tcap(new QTimer(this))
{
    frmColors = this;
    setFont(LayoutFont());
    setupUi(this);
    move(139, 138);
    setWindowIcon(QIcon(QStringLiteral(":/huevane.png")));

    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(12);
    tcap->setInterval(250);

    // Handlers are attached only now that every setting of the layout is in place, so none of
    // them runs while the window is built.
    Wire();
    FormCreate(this);
    t->start();
}

TfrmColors::~TfrmColors()
{
    FormDestroy(this);
    if (frmColors == this)
        frmColors = nullptr;
}

void TfrmColors::FormCreate(QObject *)
{
    CurRed = 0;
    CurGreen = 0;
    CurBlue = 0;
    BannerBitmap = LoadBannerPicture();
    czoom->setCurrentIndex(0);
    LoadStartupColorList();
}

void TfrmColors::FormDestroy(QObject *)
{
    BannerBitmap = QImage();
}
