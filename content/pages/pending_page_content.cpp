// Placeholder content until the page texts land; every text is empty.
#include "content/pages/constants.h"
#include "content/pages/page_texts.h"

namespace constants {
// Every function here ignores its argument and returns an empty QString. groupNames therefore
// gives setUpConstantList nothing to split into names.
QString groupNames() { return {}; }
QString memberList(int) { return {}; }
} // namespace constants

namespace Descriptions {
// An empty text still counts as found. setUpFormats and setUpNotes therefore clear their panes
// instead of keeping the last text.
QString getDescNumberFormatDefinition() { return {}; }
QString getDescNumberFormatExamples() { return {}; }
QString getDescDateTimeFormatDefinition() { return {}; }
QString getDescDateTimeFormatExamples() { return {}; }
QString dateTimeFormatExamplesForYear(int) { return {}; }
QString getDescNoteImageQuality() { return {}; }
QString getDescNoteTexts() { return {}; }
QString getDescNoteStyledTexts() { return {}; }
QString getDescNoteComments() { return {}; }
QString getDescNoteFilePathSyntax() { return {}; }
QString getDescNoteIncompatibilities() { return {}; }
QString getDescNoteDeprecations() { return {}; }
} // namespace Descriptions
