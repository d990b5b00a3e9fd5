#include "ColorsForm.h"

TfrmColors *frmColors = nullptr;

TfrmColors::TfrmColors(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Huevane 2.3"));
    resize(648, 339);
}

TfrmColors::~TfrmColors() = default;
