#include "orders/screens/unitpanels.h"

// Stand-ins until the panels are drawn.
void ShowTurnHeader() {}
void ShowUnitStatusLine(int, int) {}
void ShowUnitQuickData(int) {}
const char* UnitStatusWord(int, int) {
    return "";
}
void ClearPaneRect(int, int, int, int, int) {}
void ShowFireOrderMarkers() {}
void ClearFireOrderMarkers() {}
