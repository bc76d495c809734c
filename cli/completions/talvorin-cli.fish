# fish completion for talvorin-cli: commands, each command's options (less those that cannot go
# with the ones given) and their values.

# Where device nodes are looked for; a test may point it at a fixture folder.
set -q _talvorin_cli_dev; or set -g _talvorin_cli_dev /dev

# --device: the names that are not paths, COM1 to COM8 (mapped by the settings file's
# [PORTS]) and the beginnings of a network port's name (HOST:PORT follows, the user's own; fish
# puts no space after a "/"); the serial devices present; any other path typed by hand. Any
# other kind of name the program learns joins the names here.
function __talvorin_cli_devices
    printf '%s\n' COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8 rfc2217:// tcp://
    set -l token (commandline -ct | string replace -r -- '^--device=' '')
    if string match -q -- '*/*' $token
        __fish_complete_path $token
        return
    end
    # A loop takes a pattern that matches nothing without complaint.
    for d in $_talvorin_cli_dev/serial/by-id/* $_talvorin_cli_dev/ttyUSB* \
            $_talvorin_cli_dev/ttyACM* $_talvorin_cli_dev/ttyS*
        printf '%s\n' $d
    end
end

# The model given so far, in capitals; empty when none is.
function __talvorin_cli_model
    set -l words (commandline -opc)
    for i in (seq (count $words))
        switch $words[$i]
            case '--model=*'
                string upper -- (string replace -- '--model=' '' $words[$i])
                return
            case --model
                set -l next (math $i + 1)
                test $next -le (count $words); and string upper -- $words[$next]
                return
        end
    end
end

# The ports of the model given (any port number the program takes when none is).
function __talvorin_cli_ports
    switch (__talvorin_cli_model)
        case BELTRO
            seq 3
        case QUORDA
            seq 4
        case VORDA
        case '*'
            seq 8
    end
end

# Whether the command is $argv[1] and none of the options $argv[2..] is given yet. While an
# option's value is typed, that option counts as not given yet.
function __talvorin_cli_offer
    __fish_seen_subcommand_from $argv[1]; or return 1
    set -l words (commandline -opc)
    string match -q -- '-*' (commandline -ct); or set -e words[-1]
    for o in $argv[2..-1]
        contains -- --$o $words; and return 1
        string match -q -- "--$o=*" $words; and return 1
    end
    return 0
end

# A test's way of switching: --port and --off for MERIDANT, BELTRO and QUORDA, --enable and
# --disable for a VORDA; one of them once.
function __talvorin_cli_switch
    __talvorin_cli_offer test port off enable disable; or return 1
    set -l model (__talvorin_cli_model)
    switch $argv[1]
        case port off
            test "$model" != VORDA
        case enable disable
            not contains -- "$model" MERIDANT BELTRO QUORDA
    end
end

set -l commands ports upload test cycle log plan help
complete -c talvorin-cli -f
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a ports -d 'List serial devices and the COM map'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a upload -d 'Send a configuration upload'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a test -d 'Send one port test command'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a cycle -d 'Switch ports on one after another'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a log -d 'Print the record of the units set up'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a plan -d 'Print where a site plan stands'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from $commands" -a help -d 'Describe a command'
complete -c talvorin-cli -n "__fish_seen_subcommand_from help; and not __fish_seen_subcommand_from ports upload test cycle log plan" -a 'ports upload test cycle log plan'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from help" -l version -d 'Print the version'
complete -c talvorin-cli -n "not __fish_seen_subcommand_from help" -l help -d 'Describe the command'
complete -c talvorin-cli -n "__fish_seen_subcommand_from ports upload test cycle log plan" -l settings -r -F -d "The window's settings file"
complete -c talvorin-cli -n '__fish_seen_subcommand_from ports' -l json -d 'Print one JSON object'
complete -c talvorin-cli -n '__talvorin_cli_offer log json csv' -l json -d 'One JSON object a line'
complete -c talvorin-cli -n '__talvorin_cli_offer log json csv' -l csv -d 'CSV with a header row'
complete -c talvorin-cli -n '__talvorin_cli_offer plan json csv' -l json -d 'One JSON object a row'
complete -c talvorin-cli -n '__talvorin_cli_offer plan json csv' -l csv -d 'CSV with a header row'
# plan's one argument: the plan file.
complete -c talvorin-cli -n '__fish_seen_subcommand_from plan' -F

set -l unit '__fish_seen_subcommand_from upload test cycle'
complete -c talvorin-cli -n $unit -l device -x -a '(__talvorin_cli_devices)' -d 'COM name, device path or network port'
complete -c talvorin-cli -n $unit -l addr -x -d 'Unit address, two hex digits'
complete -c talvorin-cli -n $unit -l model -x -a 'VORDA MERIDANT BELTRO QUORDA' -d 'Unit model'
complete -c talvorin-cli -n $unit -l baud -x -a '2400 4800 9600 14400 19200 28800 38400 57600 115200' -d 'Rate'
for command in upload test cycle
    complete -c talvorin-cli -n "__talvorin_cli_offer $command attention attention-hex" -l attention -x -d 'Attention character'
    complete -c talvorin-cli -n "__talvorin_cli_offer $command attention attention-hex" -l attention-hex -x -d 'Attention code, two hex digits'
end
complete -c talvorin-cli -n $unit -l data-bits -x -a '7 8' -d 'Data bits'
complete -c talvorin-cli -n $unit -l stop-bits -x -a '1 2' -d 'Stop bits'
complete -c talvorin-cli -n '__fish_seen_subcommand_from upload' -l parity -x -a 'N Y' -d '8 bit or 9 bit'
complete -c talvorin-cli -n '__fish_seen_subcommand_from upload' -l timeout -x -d 'Port time-out in ms'
complete -c talvorin-cli -n '__fish_seen_subcommand_from upload test' -l alt-mode -x -a 'Y N' -d 'Alternate mode'
complete -c talvorin-cli -n '__fish_seen_subcommand_from upload' -l line-baud -x -a '300 600 1200 2400 4800 9600 14400 19200 28800 38400 57600 115200 230400' -d "The line's own rate"
complete -c talvorin-cli -n '__talvorin_cli_switch port' -l port -x -a '(__talvorin_cli_ports)' -d 'Port to switch on'
complete -c talvorin-cli -n '__talvorin_cli_switch off' -l off -d 'Switch all ports off'
complete -c talvorin-cli -n '__talvorin_cli_switch enable' -l enable -d 'VORDA port enable'
complete -c talvorin-cli -n '__talvorin_cli_switch disable' -l disable -d 'VORDA port disable'
complete -c talvorin-cli -n '__fish_seen_subcommand_from upload' -l plan -r -F -d 'Site plan file whose row to send'
complete -c talvorin-cli -n '__talvorin_cli_offer upload unit next' -l unit -x -d "The plan's unit to send"
complete -c talvorin-cli -n '__talvorin_cli_offer upload unit next' -l next -d "The plan's first unit not yet set up"
complete -c talvorin-cli -n '__fish_seen_subcommand_from cycle' -l rounds -x -d 'Rounds through all ports'
