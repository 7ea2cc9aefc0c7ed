#pragma once

// Where an export stands; written by the GUI thread (cancel) and the job.
enum class ExportState : int {
    Idle = 0,
    Running = 1,
    Completed = 2,
    Failed = 3,
    Canceled = 4,
};
