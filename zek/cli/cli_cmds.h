// The basic commands and the heads of the shared command lists.
#pragma once

#include "zek/cli/cli_decode.h"

extern cmd_list cmdlist;
extern cmd_list infolist;
extern cmd_list setlist;
extern cmd_list unsetlist;
extern cmd_list showlist;
extern cmd_list enablelist;
extern cmd_list disablelist;
extern cmd_list deletelist;
extern cmd_list detachlist;
extern cmd_list killlist;
extern cmd_list setdebuglist;
extern cmd_list showdebuglist;
extern cmd_list setprintlist;
extern cmd_list showprintlist;
extern cmd_list setchecklist;
extern cmd_list showchecklist;
extern cmd_list maintenancelist;
extern cmd_list maintenanceinfolist;
extern cmd_list maintenanceprintlist;
extern cmd_list maintenancechecklist;
extern cmd_list maintenance_flush_list;
extern cmd_list maintenance_set_cmdlist;
extern cmd_list maintenance_show_cmdlist;
extern cmd_list setlogginglist;
extern cmd_list showlogginglist;
extern cmd_list stylelist;
extern cmd_list setstylelist;
extern cmd_list showstylelist;
