#include "ColorsForm.h"

#include "BannerLink.h"

// The names of the controls are in the layout; here is what the layout cannot say.
void TfrmColors::SetUpAccessibility()
{
    p->setAccessibleDescription(QString::fromUtf8(BannerLink));
    webclr->setDropDown(VelSafePalette1);
}
