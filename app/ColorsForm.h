#pragma once

#include <QWidget>

class TfrmColors : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmColors(QWidget *parent = nullptr);
    ~TfrmColors() override;
};

extern TfrmColors *frmColors;
