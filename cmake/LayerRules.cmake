# The layer folders and what a file of each may include; read by the build
# (QbrefLayers.cmake) and by the include check (CheckLayerIncludes.cmake).
#
# Each folder may include only folders that themselves include no more than
# it may. The check relies on that: a header that a file may include cannot
# bring in anything that the file may not.

set(QBREF_LAYER_FOLDER_NAMES content platform controls reference_window app)

set(QBREF_MAY_INCLUDE_content content)
set(QBREF_MAY_INCLUDE_platform platform)
set(QBREF_MAY_INCLUDE_controls controls platform content)
set(QBREF_MAY_INCLUDE_reference_window reference_window ${QBREF_MAY_INCLUDE_controls})
set(QBREF_MAY_INCLUDE_app app ${QBREF_MAY_INCLUDE_reference_window})

# Of Qt, content/ may include only Qt Core; the other folders all of it.
set(QBREF_QT_MODULES_content QtCore)

# What a file of a layer folder may be named to be compiled on its own, as
# a header: every such file is, whether a source includes it or not.
set(QBREF_HEADER_EXTENSIONS h H hh hpp hxx h++)

# What a file of definitions may be named, such as a class template's members
# that its header reads at its end: not valid alone, so compiled by no unit of
# its own. What it includes is in the list of each unit that reads it, and so
# judged where a unit of its own folder reads it.
set(QBREF_DEFINITIONS_EXTENSIONS inl ipp tpp txx)

# Paths below the source tree of files that are no header nor file of
# definitions, whatever their names end in: a name that begins with a dot, or
# lies in a folder whose name does (an editor's or version control's own
# files), and a merge tool's copies (git mergetool's name_BASE_1234.h,
# name_LOCAL_1234.h, ..., which may hold conflict markers).
set(QBREF_LEFTOVER_PATTERNS "(^|/)\\." "[._](BACKUP|BASE|LOCAL|REMOTE)[._][0-9]+\\.[^./]+$")

# The message that tells a reader the rules.
string(CONCAT QBREF_LAYER_RULES_TEXT
    "content/ may include content/ and Qt Core; platform/ only platform/; controls/ platform/ "
    "and content/; reference_window/ also controls/; app/ also reference_window/.")
