#pragma once
// The dialog of Form1 and its controls, shared by the resource file and the code.
#define IDD_FORM1 100

#define IDC_PICTURE1 1000
#define IDC_LABEL1 1001
#define IDC_TEXT1 1002
#define IDC_LABEL2 1003
#define IDC_TEXT2 1004
#define IDC_FRAME1 1005
#define IDC_FILE1 1006
#define IDC_DIR1 1007
#define IDC_DRIVE1 1008
#define IDC_FRAME2 1009
#define IDC_DIR2 1010
#define IDC_DRIVE2 1011
#define IDC_FRAME3 1012
#define IDC_LABEL3 1013
#define IDC_COMMAND1 1014
#define IDC_COMMAND2 1015
// Not in the designed form: the line that says how many soil names the last run registered.
#define IDC_REGISTERED 1016
// Nor is the progress of several files, in the registered line's place.
#define IDC_PROGRESS 1017
// The entries of File1's context menu.
#define IDM_CHECK 1100
#define IDM_DICTIONARY 1101
#define IDM_DRAWING 1102
#define IDM_SAVE_SHEETS 1103

// The dialog that shows a report's lines.
#define IDD_REPORT 101
#define IDC_REPORT_TEXT 1200
// Shown only where the report offers the log's drawing.
#define IDC_REPORT_DRAWING 1201

// The controls of the window that shows a log's drawing.
#define IDC_DRAWING_SAVE 1300
#define IDC_DRAWING_ZOOM_OUT 1301
#define IDC_DRAWING_ZOOM_ACTUAL 1302
#define IDC_DRAWING_ZOOM_IN 1303
#define IDC_DRAWING_ZOOM 1304
#define IDC_DRAWING_VIEW 1305
#define IDC_DRAWING_PRINT 1306
