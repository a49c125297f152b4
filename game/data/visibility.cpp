/*
 * Gives the visibility matrix its single storage.
 */
#include "data/visibility.h"

// Static storage, so all zero until first written.
uint8_t gLosList[1000][1000];
