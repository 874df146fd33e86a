#pragma once
// The Help screen: links to the local documentation and to the on-line help
// page, each ending the program so the desktop opens it afterwards, and Back.
#include "ContextMenu.h"

class ContextHelp : public ContextMenu {
public:
    ContextHelp();
    ~ContextHelp() override;

    // The two addresses: the document beside the archive, and the help
    // page on the configured web server.
    static JString documentationAddress();
    static JString onlineHelpAddress();
};
