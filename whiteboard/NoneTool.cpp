/*
 * Passes the canvas to the base tool and adds no setup of its own.
 */
#include "NoneTool.h"

NoneTool::NoneTool(WhiteboardCanvas *canvas)
    : WhiteboardTool(canvas)
{
}
