#pragma once

#include "FormFixture.h"

// The base of the window tests: each test function gets a fresh window, shown and active with its
// first refresh done, built in init() so that a window that does not come up fails the test there.
class TFormTest : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        Fixture = std::make_unique<FormFixture>();
        Form = Fixture->Form.get();
        QVERIFY(Fixture->Show());
    }

    void cleanup()
    {
        Form = nullptr;
        Fixture.reset();
    }

protected:
    TColorChannels Current() const { return Fixture->Current(); }

    std::unique_ptr<FormFixture> Fixture;
    TfrmColors *Form = nullptr;
};
