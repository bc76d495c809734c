# fish completion for talvorin-cli: commands, each command's options and their values.
set -l commands ports upload test cycle log
complete -c talvorin-cli -f
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a ports -d 'List serial devices and the COM map'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a upload -d 'Send a configuration upload'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a test -d 'Send one port test command'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a cycle -d 'Switch ports on one after another'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a log -d 'Print the record of the units set up'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version'
complete -c talvorin-cli -l help -d 'Describe the command'
complete -c talvorin-cli -l settings -r -F -d "The window's settings file"
complete -c talvorin-cli -n '__fish_seen_subcommand_from ports' -l json -d 'Print one JSON object'
complete -c talvorin-cli -n '__fish_seen_subcommand_from log' -l json -d 'One JSON object a line'
complete -c talvorin-cli -n '__fish_seen_subcommand_from log' -l csv -d 'CSV with a header row'

set -l unit '__fish_seen_subcommand_from upload test cycle'
complete -c talvorin-cli -n $unit -l device -x -d 'COM name or device path' \
    -a '(printf "%s\n" COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8; ls -d /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM* /dev/ttyS* 2>/dev/null)'
complete -c talvorin-cli -n $unit -l addr -x -d 'Unit address, two hex digits'
complete -c talvorin-cli -n $unit -l model -x -a 'VORDA MERIDANT BELTRO QUORDA' -d 'Unit model'
complete -c talvorin-cli -n $unit -l baud -x -a '2400 4800 9600 14400 19200 28800 38400 57600 115200' -d 'Rate'
complete -c talvorin-cli -n $unit -l attention -x -d 'Attention character'
complete -c talvorin-cli -n $unit -l attention-hex -x -d 'Attention code, two hex digits'
complete -c talvorin-cli -n $unit -l data-bits -x -a '7 8' -d 'Data bits'
complete -c talvorin-cli -n $unit -l stop-bits -x -a '1 2' -d 'Stop bits'
complete -c talvorin-cli -n '__fish_seen_subcommand_from upload' -l parity -x -a 'N Y' -d '8 bit or 9 bit'
complete -c talvorin-cli -n '__fish_seen_subcommand_from upload' -l timeout -x -d 'Port time-out in ms'
complete -c talvorin-cli -n '__fish_seen_subcommand_from upload test' -l alt-mode -x -a 'Y N' -d 'Alternate mode'
complete -c talvorin-cli -n '__fish_seen_subcommand_from upload' -l line-baud -x -a '300 600 1200 2400 4800 9600 14400 19200 28800 38400 57600 115200 230400' -d "The line's own rate"
complete -c talvorin-cli -n '__fish_seen_subcommand_from test' -l port -x -a '1 2 3 4 5 6 7 8' -d 'Port to switch on'
complete -c talvorin-cli -n '__fish_seen_subcommand_from test' -l off -d 'Switch all ports off'
complete -c talvorin-cli -n '__fish_seen_subcommand_from test' -l enable -d 'VORDA port enable'
complete -c talvorin-cli -n '__fish_seen_subcommand_from test' -l disable -d 'VORDA port disable'
complete -c talvorin-cli -n '__fish_seen_subcommand_from cycle' -l rounds -x -d 'Rounds through all ports'
